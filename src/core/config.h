#pragma once
// Outside addresses and built-in values, read from one configuration file
// (a JSON object) named by TENDWICK_CONFIG; every key has a default.
#include <string>

namespace core {

struct Config {
  std::string directoryUrl = "https://directory.tendwick.example/Director/";
  std::string mediaUrl = "https://media.tendwick.example/Tendwick/";
  std::string helpUrl = "https://help.tendwick.example/";
  std::string downloadUrl = "https://downloads.tendwick.example";
  // The maker's website (its "/support/" page), the remote-support page and
  // the help-video page, which takes "?VideoURL=".
  std::string websiteUrl = "https://www.tendwick.example/";
  std::string remoteSupportUrl = "https://www.tendwick.example/remote-support/";
  std::string helpVideoUrl = "http://help.tendwick.example/Tendwick/PlayVideo.aspx";
  // The directions page of a web map service, which takes "?api=1&origin=&destination=" and a post code.
  std::string directionsUrl = "https://maps.example.org/maps/dir/";
  // The site codes of the demonstration home, of the demonstration site of
  // the administration (whose settings cannot be changed) and of the help
  // videos' site.
  std::string demoSiteCode = "SITQRVMPLK47";
  std::string adminDemoSiteCode = "SITGLNRBQZ38";
  std::string helpSiteCode = "HLP52938461";
  // Who signs the comment on each release.
  std::string founderName = "Tom Ashdown";
  std::string testInternetUrl = "https://www.example.com/";
  // The referral programme's outside form, on which a care provider is referred.
  std::string referralUrl = "https://www.tendwick.example/referral/";
  // The maker's feedback page, opened in the browser from the kitchen's and
  // the care managers' menus.
  std::string feedbackUrl = "https://www.tendwick.example/feedback/";
  // The web edition's sign-in service (scheme and host), whose
  // "/frontend/forgotten-password" page the cloud account link opens.
  std::string cloudSignInUrl = "https://cloud.tendwick.example";
  // The chart-image service's host (and port), asked over https at "/chart";
  // empty: no charts are drawn, and the monitoring analysis says so.
  std::string chartHost;
  std::string supportPhone = "0300 000 0000";
  // The two console modes of an organisation's device, as the consoleMode.txt
  // file names them: one administrator's own console, or a device that staff
  // share and attach to one of the organisation's sites.
  std::string individualConsoleMode = "6B74F482-D108-4B2B-8D17-4954D81C804B";
  std::string sharedStaffAccessMode = "E6DA5FBE-E353-484F-B2BC-96C61B937C53";
  std::string appTitle = "Tendwick Mobile";
  std::string demoPins = "6073;7948;9350;8264";   // shown on the demonstration sites, ";" between PINs
  std::string demoAdminPassword = "Brackenfold";  // the demonstration site's administrator password
  // An extra certificate authority to trust (the demo home's).
  std::string caFile;

  // The developers' own screens open only while this is on; off, a menu
  // row or a link that names one gets "Screen Not Available".
  bool developerScreens = false;
  // With it on, the start-up opens the debug launcher before the kiosks.
  bool developerLauncher = false;
  // The identity that the developer screens act as, in place of a sign-in:
  // each field left empty keeps the one already held.
  std::string developerStaffIndex, developerStaffName, developerStaffGuid, developerClientId;
  // The visit whose survey the debug launcher opens.
  std::string developerVisitIndex;
  // The web edition's page that the web view trial loads (http or https).
  std::string webViewTestUrl;
  // The host of the structured-log server on the developer's network, to
  // which the developer screens log; empty: nothing is sent.
  std::string logServerHost;
};

const Config& GetConfig();
// Reads a configuration file over `config`: each key that the file holds
// replaces its value. False, and `config` as it was, when the file cannot be
// read or is not a JSON object.
bool ReadConfigFile(const std::string& path, Config& config);
// Reads the file named by TENDWICK_CONFIG (when set) and applies it: the
// data folder from TENDWICK_DATA, the extra certificate authority.
void LoadConfig();
// For tests.
void SetConfig(Config config);

}  // namespace core
