#include "CommandLine.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace ostralune::cli {

namespace {

struct CommandSpec {
  std::string_view name;
  Command command;
  size_t files;
  const char* expected;  // what the files are, for the message when they do not match
};

constexpr CommandSpec kCommands[] = {
    {"dump", Command::Dump, 1, "un fichier de plan"},
    {"write", Command::Write, 1, "un fichier de plan"},
    {"encipher", Command::Encipher, 2, "un fichier d'entrée et un fichier de sortie"},
    {"decipher", Command::Decipher, 2, "un fichier d'entrée et un fichier de sortie"},
};

struct OptionSpec {
  std::string_view name;
  bool CommandLine::*flag;
};

constexpr OptionSpec kDumpOptions[] = {
    {"--no-rooms", &CommandLine::noRooms},
    {"--cleanup", &CommandLine::cleanup},
    {"--recentre", &CommandLine::recentre},
};

bool IsHelp(std::string_view arg) { return arg == "-h" || arg == "--help"; }

const CommandSpec& FindCommand(const std::string& name) {
  const auto* spec =
      std::find_if(std::begin(kCommands), std::end(kCommands), [&](const CommandSpec& c) { return c.name == name; });
  if (spec == std::end(kCommands)) throw UsageError("commande inconnue « " + name + " »");
  return *spec;
}

void SetOption(CommandLine& line, const CommandSpec& spec, const std::string& arg) {
  if (spec.command == Command::Dump) {
    for (const OptionSpec& option : kDumpOptions) {
      if (option.name == arg) {
        line.*option.flag = true;
        return;
      }
    }
  }
  throw UsageError("option inconnue « " + arg + " » pour " + std::string(spec.name));
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  if (args.empty()) throw UsageError("commande manquante");
  if (IsHelp(args[0])) return line;
  const CommandSpec& spec = FindCommand(args[0]);
  line.command = spec.command;
  bool options = true;  // until "--", after which everything names a file
  for (auto arg = args.begin() + 1; arg != args.end(); ++arg) {
    if (options && *arg == "--") {
      options = false;
    } else if (options && arg->size() > 1 && arg->front() == '-') {
      if (IsHelp(*arg)) return CommandLine{};
      SetOption(line, spec, *arg);
    } else {
      line.files.push_back(*arg);
    }
  }
  if (line.files.size() != spec.files)
    throw UsageError(std::string(spec.name) + " attend " + spec.expected + " (" + std::to_string(line.files.size()) +
                     " donné" + (line.files.size() > 1 ? "s" : "") + ")");
  return line;
}

const char* UsageText() {
  return "Usage : ostralune-cli COMMANDE [OPTIONS] FICHIER...\n"
         "\n"
         "Commandes :\n"
         "  dump [--no-rooms] [--cleanup] [--recentre] FICHIER\n"
         "      Ouvre le plan comme le programme et l'écrit en JSON (UTF-8).\n"
         "      --no-rooms  ne cherche pas les pièces\n"
         "      --cleanup   supprime les murs trop courts ou en double, fusionne les\n"
         "                  coins et ramène les ouvertures dans leurs murs\n"
         "      --recentre  place le plus petit coin en (5000, 5000)\n"
         "  write FICHIER\n"
         "      Ouvre le plan et écrit sur la sortie standard le fichier que le\n"
         "      programme enregistrerait.\n"
         "  encipher ENTREE SORTIE\n"
         "      Chiffre les octets d'ENTREE dans SORTIE.\n"
         "  decipher ENTREE SORTIE\n"
         "      Déchiffre les octets d'ENTREE dans SORTIE.\n"
         "  -h, --help\n"
         "      Affiche cette aide.\n"
         "\n"
         "Codes de sortie :\n"
         "  0   réussite\n"
         "  1   plan impossible à calculer, plan illisible pour write, ou sortie\n"
         "      standard impossible à écrire\n"
         "  2   fichier impossible à lire ou à écrire\n"
         "  64  commande incorrecte\n";
}

}  // namespace ostralune::cli
