/*
 * Spells a whole number from 1 to 99 in the words of one of twelve languages. Spell checks the
 * range, looks the language code up in a table of function pointers and calls the speller it
 * finds, or the English one when there is none. The spellers rely on that check, as they index
 * their word tables with n unchecked. Those that put tens, a separator and units in that order
 * share Joined; the others build the string themselves.
 */
#include "platform/i18n/NumberWords.h"

#include <array>
#include <iterator>
#include <map>

namespace platform {
namespace {

using Words = std::array<const char*, 10>;  // indexed by digit; [0] unused where no word is needed

// Tens and units joined by a separator, with irregular numbers below `regularFrom` from a list.
std::string Joined(int n, const char* const* below, int regularFrom, const Words& tens, const Words& units, const char* join) {
  // `below` is indexed with n itself, so it must hold at least `regularFrom` entries.
  if (n < regularFrom) return below[n];
  const int t = n / 10, u = n % 10;
  // A round ten stops at the tens word, since joining the empty units[0] would leave a separator
  // hanging: 40 gives "forty", while 42 gives t = 4, u = 2 and "forty-two".
  return u == 0 ? std::string(tens[t]) : std::string(tens[t]) + join + units[u];
}

std::string English(int n) {
  static const char* const below[] = {"",         "one",     "two",     "three",     "four",     "five",    "six",
                                      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  // The first two places are never reached, as numbers under 20 come from `below`; they are there
  // so that the tens digit can be the index.
  static const Words tens = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  static const Words units = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  return Joined(n, below, 20, tens, units, "-");
}

// Spanish writes 21 to 29 as one word ("veintidós"), then "treinta y uno".
std::string Spanish(int n) {
  static const char* const below[] = {"",           "uno",        "dos",        "tres",         "cuatro",      "cinco",      "seis",
                                      "siete",      "ocho",       "nueve",      "diez",         "once",        "doce",       "trece",
                                      "catorce",    "quince",     "dieciséis",  "diecisiete",   "dieciocho",   "diecinueve", "veinte",
                                      "veintiuno",  "veintidós",  "veintitrés", "veinticuatro", "veinticinco", "veintiséis", "veintisiete",
                                      "veintiocho", "veintinueve"};
  // Starts at thirty because 20 to 29 come whole from the list above. That is why `regularFrom` is
  // 30 here; lowering it would need "veinte" in this table and would split 22 into separate words.
  static const Words tens = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
  static const Words units = {"", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
  return Joined(n, below, 30, tens, units, " y ");
}

// Brazilian spelling (the catalogue's): "dezesseis", "vinte e um".
std::string Portuguese(int n) {
  static const char* const below[] = {"",    "um",   "dois", "três",  "quatro",  "cinco",  "seis",      "sete",      "oito",    "nove",
                                      "dez", "onze", "doze", "treze", "catorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
  static const Words tens = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
  static const Words units = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
  // The separator carries its own spaces: 21 gives "vinte" + " e " + "um".
  return Joined(n, below, 20, tens, units, " e ");
}

// French counts by twenties from sixty: 71 is "soixante et onze", 80 "quatre-vingts", 91
// "quatre-vingt-onze"; "et un" after twenty to sixty.
std::string French(int n) {
  static const char* const below[] = {"",    "un",   "deux",  "trois",  "quatre",   "cinq",   "six",   "sept",     "huit",     "neuf",
                                      "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
  // Only indexes 2 to 6 are read; seventy to ninety-nine are built below from sixty or eighty.
  static const Words tens = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante", "", "", ""};
  if (n < 20) return below[n];
  // Eighty alone keeps the plural "s". It must be caught before the general case, where rest would
  // be 0 and the empty below[0] would leave "quatre-vingt-".
  if (n == 80) return "quatre-vingts";
  const int t = n / 10;
  if (t <= 6) {
    const int u = n % 10;
    if (u == 0) return tens[t];
    // "et un" takes no hyphen, so 21 is "vingt et un" but 22 is "vingt-deux".
    return std::string(tens[t]) + (u == 1 ? " et un" : std::string("-") + below[u]);
  }
  // The seventies and nineties run on into the teens of `below`: 75 gives rest 15 and
  // "soixante-quinze", 97 gives rest 17 and "quatre-vingt-dix-sept".
  const int rest = t < 8 ? n - 60 : n - 80;  // 0..19 over sixty or over eighty
  const std::string base = t < 8 ? "soixante" : "quatre-vingt";
  // 91 also has a rest of 11, so the tens digit is tested too; without that it would become
  // "quatre-vingt et onze".
  if (rest == 11 && t == 7) return base + " et onze";
  return base + "-" + below[rest];
}

// German puts the units first, "einundzwanzig"; one on its own is "eins".
std::string German(int n) {
  static const char* const below[] = {"",         "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
                                      "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
                                      "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
  static const Words tens = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
  // Differs from the start of `below` only at one, where a compound needs "ein", so the two tables
  // cannot be merged.
  static const Words units = {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
  if (n < 20) return below[n];
  const int t = n / 10, u = n % 10;
  return u == 0 ? std::string(tens[t]) : std::string(units[u]) + "und" + tens[t];
}

// Italian runs the words together and drops the tens' last vowel before "uno" and "otto"
// ("ventuno", "trentotto"); a final "tre" takes its accent ("ventitré").
std::string Italian(int n) {
  static const char* const below[] = {"",       "uno",         "due",      "tre",       "quattro", "cinque",  "sei",         "sette",
                                      "otto",   "nove",        "dieci",    "undici",    "dodici",  "tredici", "quattordici", "quindici",
                                      "sedici", "diciassette", "diciotto", "diciannove"};
  static const Words tens = {"", "", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
  // "tré" has its accent here because this table serves compounds only; 3 itself is answered from
  // `below` as "tre".
  static const Words units = {"", "uno", "due", "tré", "quattro", "cinque", "sei", "sette", "otto", "nove"};
  if (n < 20) return below[n];
  const int t = n / 10, u = n % 10;
  std::string ten = tens[t];
  if (u == 0) return ten;
  // Removing one byte is enough because each of the tens ends in a plain ASCII vowel: 28 goes from
  // "venti" to "vent" to "ventotto", while 23 keeps the vowel.
  if (u == 1 || u == 8) ten.pop_back();
  return ten + units[u];
}

// Eleven to nineteen are listed whole; from twenty on the parts are joined, so 21 is "douăzeci și
// unu".
std::string Romanian(int n) {
  static const char* const below[] = {"",
                                      "unu",
                                      "doi",
                                      "trei",
                                      "patru",
                                      "cinci",
                                      "șase",
                                      "șapte",
                                      "opt",
                                      "nouă",
                                      "zece",
                                      "unsprezece",
                                      "doisprezece",
                                      "treisprezece",
                                      "paisprezece",
                                      "cincisprezece",
                                      "șaisprezece",
                                      "șaptesprezece",
                                      "optsprezece",
                                      "nouăsprezece"};
  static const Words tens = {"", "", "douăzeci", "treizeci", "patruzeci", "cincizeci", "șaizeci", "șaptezeci", "optzeci", "nouăzeci"};
  static const Words units = {"", "unu", "doi", "trei", "patru", "cinci", "șase", "șapte", "opt", "nouă"};
  return Joined(n, below, 20, tens, units, " și ");
}

// Tens and units stand side by side with just a space: 21 is "двадцать один".
std::string Russian(int n) {
  static const char* const below[] = {"",           "один",        "два",        "три",          "четыре",
                                      "пять",       "шесть",       "семь",       "восемь",       "девять",
                                      "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
                                      "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
  static const Words tens = {"", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
  static const Words units = {"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};
  return Joined(n, below, 20, tens, units, " ");
}

// Regular from ten on, so the units table doubles as the list of small numbers, and "on" at index
// 1 of the tens is really used: 14 gives "on dört".
std::string Turkish(int n) {
  static const Words units = {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
  static const Words tens = {"", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"};
  return Joined(n, units.data(), 10, tens, units, " ");
}

// The forms after a preposition ("في اثنين", "اثني عشر", "عشرين"), units before tens joined by
// "و" ("ثلاثة وعشرين").
std::string Arabic(int n) {
  static const char* const below[] = {"",          "واحد",     "اثنين",   "ثلاثة",    "أربعة",      "خمسة",     "ستة",
                                      "سبعة",      "ثمانية",   "تسعة",    "عشرة",     "أحد عشر",    "اثني عشر", "ثلاثة عشر",
                                      "أربعة عشر", "خمسة عشر", "ستة عشر", "سبعة عشر", "ثمانية عشر", "تسعة عشر"};
  static const Words tens = {"", "", "عشرين", "ثلاثين", "أربعين", "خمسين", "ستين", "سبعين", "ثمانين", "تسعين"};
  if (n < 20) return below[n];
  const int t = n / 10, u = n % 10;
  // The units come from `below`, which serves them both alone and in compounds. The space goes
  // before "و" only, as it is written joined to the word after it.
  return u == 0 ? std::string(tens[t]) : std::string(below[u]) + " و" + tens[t];
}

// Every Hindi number below a hundred is a word of its own.
std::string Hindi(int n) {
  static const char* const all[] = {
      "",        "एक",     "दो",      "तीन",    "चार",    "पाँच",    "छह",     "सात",     "आठ",     "नौ",      "दस",     "ग्यारह",  "बारह",
      "तेरह",     "चौदह",   "पंद्रह",    "सोलह",   "सत्रह",   "अठारह",  "उन्नीस",  "बीस",     "इक्कीस",  "बाईस",    "तेईस",    "चौबीस",  "पच्चीस",
      "छब्बीस",   "सत्ताईस", "अट्ठाईस",  "उनतीस",  "तीस",    "इकतीस",  "बत्तीस",  "तैंतीस",    "चौंतीस",  "पैंतीस",    "छत्तीस",  "सैंतीस",   "अड़तीस",
      "उनतालीस", "चालीस",  "इकतालीस", "बयालीस", "तैंतालीस", "चवालीस", "पैंतालीस", "छियालीस", "सैंतालीस", "अड़तालीस", "उनचास",  "पचास",   "इक्यावन",
      "बावन",    "तिरपन",  "चौवन",    "पचपन",   "छप्पन",   "सत्तावन", "अट्ठावन", "उनसठ",    "साठ",    "इकसठ",    "बासठ",   "तिरसठ",  "चौंसठ",
      "पैंसठ",     "छियासठ", "सड़सठ",    "अड़सठ",   "उनहत्तर", "सत्तर",   "इकहत्तर", "बहत्तर",   "तिहत्तर", "चौहत्तर",  "पचहत्तर", "छिहत्तर", "सतहत्तर",
      "अठहत्तर",  "उन्यासी", "अस्सी",    "इक्यासी", "बयासी",  "तिरासी", "चौरासी", "पचासी",   "छियासी", "सत्तासी",  "अट्ठासी", "नवासी",  "नब्बे",
      "इक्यानवे",  "बानवे",   "तिरानवे",  "चौरानवे", "पचानवे",  "छियानवे", "सत्तानवे", "अट्ठानवे",  "निन्यानवे"};
  // n runs up to 99, so a shorter table would be read past its end. A comma dropped between two
  // literals silently joins them into one word, and this count then stops the build.
  static_assert(std::size(all) == 100);
  return all[n];
}

// Kanji numerals, as a Japanese sentence writes a number in words: 十四, 二十, 九十九.
std::string Japanese(int n) {
  static const Words digits = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  const int t = n / 10, u = n % 10;
  std::string s;
  // A single ten takes no digit before it, so 14 is 十四; 20 has t = 2 and becomes 二十. Under ten,
  // only the units step adds anything.
  if (t > 1) s += digits[t];
  if (t > 0) s += "十";
  if (u > 0) s += digits[u];
  return s;
}

using Speller = std::string (*)(int);
// Built on the first call and kept. Knows and Spell both read it, so a new language needs a
// speller and one row here, under the code that callers pass.
const std::map<std::string, Speller>& Spellers() {
  static const std::map<std::string, Speller> all = {
      {"en", English},  {"es", Spanish}, {"pt", Portuguese}, {"fr", French}, {"de", German}, {"it", Italian},
      {"ro", Romanian}, {"ru", Russian}, {"tr", Turkish},    {"ar", Arabic}, {"hi", Hindi},  {"ja", Japanese},
  };
  return all;
}

}  // namespace

// False for the pseudo-language "qps", which has no row, even though Spell answers it with English
// words.
bool NumberWords::Knows(const std::string& language) { return Spellers().count(language) > 0; }

std::string NumberWords::Spell(int n, const std::string& language) {
  // Must come before the speller is called, as it keeps the table lookups in bounds: 0 and 100
  // return as "0" and "100".
  if (n < kMin || n > kMax) return std::to_string(n);
  const auto found = Spellers().find(language);
  // The code has to match a key exactly; a regional one such as "pt_BR" finds nothing and gets
  // English.
  return (found == Spellers().end() ? English : found->second)(n);
}

}  // namespace platform
