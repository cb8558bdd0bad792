#pragma once
// What the user asked for on the command line.

#include <stdexcept>
#include <string>
#include <vector>

namespace ostralune::cli {

enum class Command { Help, Dump, Write, Render, Encipher, Decipher };

struct CommandLine {
  Command command = Command::Help;
  // Options of dump.
  bool noRooms = false;
  bool cleanup = false;
  bool recentre = false;
  // Options of render: pixels per metre, the footer, the display flags.
  int scale = 50;
  bool footer = false;
  bool rooms = false;
  bool roomNames = false;
  bool roomSurfaces = false;
  bool objects = false;
  bool objectNames = false;
  bool dimensions = false;
  bool noProblems = false;
  // Options of render to PDF and SVG: the scale 1:K (0: the largest that
  // fits the page, or 1:100 for SVG), the paper and its orientation (PDF).
  int printScale = 0;
  std::string paper = "A4";
  bool landscape = false;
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
