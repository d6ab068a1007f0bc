// Where the game's outbound links point: the store's web host, the maker's developer id on the store
// and the maker's privacy page, and the maker's contact address that the privacy texts give. They are
// settings with defaults in this one place, not literals spread over the screens or the texts; a build for another store listing or a test
// may replace them with Use(). The sound manager builds its three link addresses from the settings in force when it starts.
#pragma once
#include <string>

namespace shell {

struct LinkSettings {
  std::string storeHost = "https://play.google.com";
  std::string developerId = "Tarnwell+Studio";
  std::string privacyPage = "https://www.tarnwellstudio.com/privacy.html";
  std::string contactAddress = "privacy@tarnwellstudio.com";

  // The store's page of the app with this package identifier.
  std::string RateAddress(const std::string& packageIdentifier) const;
  // The store's page of the maker's apps.
  std::string MoreAddress() const;
  // The maker's privacy-policy page.
  std::string PolicyAddress() const;

  // The settings in force; the defaults above until Use() replaces them (ProcessState::ResetAll
  // brings the defaults back).
  static const LinkSettings& Active();
  static void Use(LinkSettings settings);
};

}  // namespace shell
