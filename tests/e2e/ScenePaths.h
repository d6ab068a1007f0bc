// Paths of the scene objects the end-to-end tests tap and look at, as the scene files name them
// (each from its scene's root). One place to follow a renamed object.
#pragma once
#include <string>

namespace e2e::paths {

inline const std::string kBg = "Canvas/Background/";

// On every screen.
inline const std::string kBack = kBg + "Back";
inline const std::string kNext = kBg + "Next";
inline const std::string kExitDialog = kBg + "MenuClose/ExitDialog";
inline const std::string kExitYes = kExitDialog + "/Card/Yes";
inline const std::string kExitNo = kExitDialog + "/Card/No";

// Menu.
inline const std::string kPlay = kBg + "Play";
inline const std::string kAlbum = kBg + "Album";
inline const std::string kSettingsButton = kBg + "SettingsButton";
inline const std::string kRateButton = kBg + "RateButton";
inline const std::string kRate = kBg + "Rate";
inline const std::string kRateNo = kRate + "/Card/No";
inline const std::string kSettings = kBg + "DeTestat/Settings";
inline const std::string kSettingsMain = kSettings + "/MainPage";
inline const std::string kSettingsPolicy = kSettings + "/PolicyPage";
inline const std::string kPolicyButton = kSettingsMain + "/PolicyButton";
inline const std::string kPrivacySettings = kSettingsMain + "/PrivacySettings";  // to the consent page
inline const std::string kPolicyText = kSettingsPolicy + "/Scroll/Content";      // the policy, with its links
inline const std::string kPolicyPageDown = kSettingsPolicy + "/PageDown";
inline const std::string kConsentPage = kSettings + "/ConsentPage";
inline const std::string kConsentBack = kConsentPage + "/Back";
inline const std::string kLicencesButton = kSettingsMain + "/LicencesButton";
inline const std::string kLicencesPage = kSettings + "/LicencesPage";
inline const std::string kLicencesText = kLicencesPage + "/Scroll/Content";
inline const std::string kLicencesBack = kLicencesPage + "/Back";
inline const std::string kMore = kBg + "More";        // the studio's other apps
inline const std::string kPrivacy = kBg + "Privacy";  // the privacy policy on the web
inline const std::string kRateYes = kRate + "/Card/Yes";
inline const std::string kAgeGate = kBg + "AgeGate";
inline const std::string kAgePanel = kAgeGate + "/AgePanel";
inline const std::string kAgeCard = kAgePanel + "/Card/";
inline const std::string kAgeIncorrect = kAgeGate + "/IncorrectPanel";
inline const std::string kAgeIncorrectText = kAgeIncorrect + "/Card/Message";
inline const std::string kAgeIncorrectBack = kAgeIncorrect + "/Card/Back";
inline const std::string kAlbumView = kBg + "DeTestat/AlbumView";
inline const std::string kAlbumPrev = kAlbumView + "/Prev";
inline const std::string kAlbumNext = kAlbumView + "/Next";
inline const std::string kAlbumDelete = kAlbumView + "/Delete";  // asks first
inline const std::string kAlbumQuestion = kAlbumView + "/DeleteQuestion";
inline const std::string kAlbumConfirmDelete = kAlbumQuestion + "/Card/ConfirmDelete";
inline const std::string kAlbumCancelDelete = kAlbumQuestion + "/Card/CancelDelete";
inline const std::string kAlbumSmallGirl = kAlbumQuestion + "/Card/SmallCover/Personaj";
inline const std::string kAlbumClose = kAlbumView + "/Close";
inline const std::string kAlbumKeep = kAlbumView + "/Keep";
inline const std::string kAlbumKeptSign = kAlbumView + "/KeptSign";
inline const std::string kAlbumFailedSign = kAlbumView + "/FailedSign";
inline const std::string kAlbumCoverRoot = kAlbumView + "/Frame/Cover";
inline const std::string kAlbumCover = kAlbumCoverRoot + "/";
inline const std::string kAlbumGirl = kAlbumCover + "Personaj";

// The grown-ups' gate: the menu's one dialog, shared by every control it guards.
inline const std::string kGate = kBg + "GrownUpGate";
inline const std::string kGateTask = kGate + "/Card/Task";
inline const std::string kGateClose = kGate + "/Card/Close";
inline const std::string kGateRest = kGate + "/Card/RestSign";  // the clock while the gate rests
inline std::string GateKey(int k) { return kGate + "/Card/Keys/Key" + std::to_string(k); }

// Character selection.
inline const std::string kNextGirl = kBg + "NextGirl";

// Dress-up.
inline std::string Category(int k) { return kBg + "CategoryWindow/Categories/Cat" + std::to_string(k); }
inline std::string Item(int k) { return kBg + "Items/Window/List/Item" + std::to_string(k); }
// The category strip's page arrows (six categories a page) and the item list's arrows.
inline const std::string kCatNext = kBg + "CatNext";
inline const std::string kCatPrev = kBg + "CatPrev";
inline const std::string kItemsUp = kBg + "Items/Up";
inline const std::string kItemsDown = kBg + "Items/Down";

// Photo shoot: the four decor buttons in decor order (walls, floor, lights, confetti).
inline const std::string kDecor[4] = {kBg + "Decor/Walls", kBg + "Decor/Floor", kBg + "Decor/Lights", kBg + "Decor/Confetti"};
inline const std::string kShutter = kBg + "Shutter";
inline const std::string kMirror = kBg + "Mirror";

// Magazine: the four cover buttons in record order (frame, title, subtitle, filter).
inline std::string Thumb(int k) { return kBg + "Thumb" + std::to_string(k); }
inline const std::string kOverlay[4] = {kBg + "Tools/Frame", kBg + "Tools/Title", kBg + "Tools/Subtitle", kBg + "Tools/Filter"};
inline const std::string kSave = kBg + "Save";  // saves the cover and stays, showing Done and Keep
inline const std::string kDone = kBg + "Done";  // on to the menu (ad-marked)
inline const std::string kKeep = kBg + "Keep";  // the cover as a picture
inline const std::string kMagazineCover = kBg + "Cover";
inline const std::string kKeptSign = kBg + "KeptSign";
inline const std::string kFailedSign = kBg + "FailedSign";

}  // namespace e2e::paths
