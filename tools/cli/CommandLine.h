#pragma once
// What the user asked for on the command line.

#include <stdexcept>
#include <string>
#include <vector>

namespace ostralune::cli {

enum class Command { Help, Dump, Write, Encipher, Decipher };

struct CommandLine {
  Command command = Command::Help;
  // Options of dump.
  bool noRooms = false;
  bool cleanup = false;
  bool recentre = false;
  std::vector<std::string> files;
};

// A command line that asks for nothing this tool does; the message is French.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments after the program name. Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The French help text.
const char* UsageText();

}  // namespace ostralune::cli
