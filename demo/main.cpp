// tendwick-demo: the demo home as a program of its own, for running the
// client against by hand. Listens on loopback only.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include "demo/home.h"

namespace {

// Reads the command line into a demo::HomeOptions, starts a demo::Home with it, and prints to
// standard output the ports, the certificate file and the sign-in details found in the home's
// database. The main thread then sleeps until SIGINT or SIGTERM, and a helper thread turns the end
// of standard input into that same SIGTERM, so both ways of stopping end in one place. The order
// in main matters: the signals are blocked before the home starts, and READY is printed only after
// Start has returned.
constexpr const char* kUsage =
    "usage: tendwick-demo [--data DIR] [--http-port P] [--https-port Q] [--residents N] [--notes M]\n"
    "  --data        where the certificates are kept (default: tendwick-demo-data)\n"
    "  --http-port   plain HTTP port on 127.0.0.1 (default: chosen by the system)\n"
    "  --https-port  HTTPS port on 127.0.0.1 (default: chosen by the system)\n"
    "  --residents   invent residents until N live at the home (at most 850)\n"
    "  --notes       invent handover notes until there are M\n"
    "Prints one line READY http=<port> https=<port> ca=<file> site=<code>, then the\n"
    "staff's PINs, and runs until interrupted or until standard input closes.\n";

// Never returns, so the readers below can call it on bad input and carry on with a value known to
// be good. It writes to standard error, which leaves standard output to the READY line and its
// followers.
[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr, "tendwick-demo: %s\n%s", problem, kUsage);
  std::exit(2);
}

// strtol leaves end at the first character it did not take, so "80a" stops at the "a" and is
// refused. Empty text needs its own test, because end then points at the terminator just as after
// a good number. A number too big for long is clamped and fails the range test.
int ReadPort(const char* text) {
  char* end = nullptr;
  long port = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || port < 0 || port > 65535) Usage("a port is a number from 0 to 65535");
  return static_cast<int>(port);
}

// Parses as ReadPort does; the upper bound also keeps the cast to int from losing digits.
int ReadCount(const char* text) {
  char* end = nullptr;
  long count = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || count < 0 || count > 1000000) Usage("a count is a number from 0 to 1000000");
  return static_cast<int>(count);
}

demo::HomeOptions ReadOptions(int argc, char** argv) {
  demo::HomeOptions options{.dataDir = "tendwick-demo-data"};
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    // Help is tested before this because it takes no value. Any other word uses up two arguments,
    // so an unknown option in last place is reported as lacking its value.
    if (i + 1 >= argc) Usage("each option takes a value");
    const char* value = argv[++i];
    if (flag == "--data") {
      options.dataDir = value;
    } else if (flag == "--http-port") {
      options.httpPort = ReadPort(value);
    } else if (flag == "--https-port") {
      options.httpsPort = ReadPort(value);
    } else if (flag == "--residents") {
      options.fill.residents = ReadCount(value);
    } else if (flag == "--notes") {
      options.fill.notes = ReadCount(value);
    } else {
      Usage("unknown option");
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  demo::HomeOptions options = ReadOptions(argc, argv);

  // Every thread started from here on inherits the blocked signals, so that
  // the main thread alone takes them, in sigwait.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  try {
    // Lives inside the try, so that an exception from the constructor, from Start or from a query
    // is printed and ends the program with status 1.
    demo::Home home(options);
    home.Start();
    std::printf("READY http=%d https=%d ca=%s site=%s\n", home.HttpPort(), home.HttpsPort(), home.CaFile().c_str(),
                home.SiteCode().c_str());
    for (const demo::Row& person :
         home.Query("SELECT RoleKey, PIN, FobCode, Name, Role FROM Staff WHERE Active = 1 ORDER BY StaffID")) {
      // Cells are numbered in the order of the SELECT list, here 0 for RoleKey up to 4 for Role,
      // so a change to a query must be matched in its printf.
      std::printf("STAFF role=%s pin=%s fob=%s name=%s (%s)\n", person[0].c_str(), person[1].c_str(), person[2].c_str(),
                  person[3].c_str(), person[4].c_str());
    }
    // The administrators' passwords, which the administrator sign-in asks
    // for after the PIN.
    for (const demo::Row& admin : home.Query("SELECT Name, AdminPassword FROM Staff WHERE Active = 1 AND AdminFlag = 1 "
                                             "AND AdminPassword IS NOT NULL ORDER BY StaffID")) {
      std::printf("ADMIN password=%s name=%s\n", admin[1].c_str(), admin[0].c_str());
    }
    // The supervisors' own passwords, which open their supervisions.
    for (const demo::Row& supervisor :
         home.Query("SELECT s.Name, p.Password FROM SupervisionPassword p JOIN Staff s ON s.StaffID = p.StaffID "
                    "WHERE s.Active = 1 ORDER BY p.StaffID")) {
      std::printf("SUPERVISIONS password=%s name=%s\n", supervisor[1].c_str(), supervisor[0].c_str());
    }
    // The relatives' accounts that a family code signs in to.
    for (const demo::Row& relative :
         home.Query("SELECT a.FamilyCode, a.Pin, a.Forename || ' ' || a.Surname, r.Forename || ' ' || r.Surname "
                    "FROM RelativeAccount a JOIN Resident r ON r.ClientID = a.ClientID WHERE a.Active = 1 ORDER BY "
                    "a.AccountID")) {
      std::printf("RELATIVE code=%s pin=%s name=%s (for %s)\n", relative[0].c_str(), relative[1].c_str(),
                  relative[2].c_str(), relative[3].c_str());
    }
    // The one-time codes that set up a new device (twelve letters and digits).
    for (const demo::Row& code :
         home.Query("SELECT Code, SiteCode, ExpiresOn FROM OneTimeCode WHERE UsedOn IS NULL AND length(Code) = 12 "
                    "AND ExpiresOn >= date('now', 'localtime') ORDER BY ExpiresOn")) {
      std::printf("CODE one-time=%s site=%s expires=%s\n", code[0].c_str(), code[1].c_str(), code[2].c_str());
    }
    // Output to a pipe is held in a buffer, and the main thread is about to block: without the
    // flush a waiting parent would not see READY.
    std::fflush(stdout);

    // Standard input closing ends the program as a signal does.
    std::thread([] {
      // What arrives is thrown away; only the end of input (0) or an error (-1) matters. With
      // input from /dev/null the home therefore stops at once. The thread is detached because it
      // may still be blocked in read when main returns.
      char buffer[256];
      while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
      }
      ::kill(::getpid(), SIGTERM);
    }).detach();

    int signal = 0;
    // A blocked signal stays pending, so one sent before this call, during the printing say, is
    // still taken here.
    sigwait(&stop, &signal);
    home.Stop();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tendwick-demo: %s\n", error.what());
    return 1;
  }
  return 0;
}
