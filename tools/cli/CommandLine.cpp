/*
 * Turns the command-line arguments into a CommandLine. The first argument picks a command from
 * kCommands. Each later argument is an option looked up for that command, or else a file name. The
 * number of files must then equal the command's count exactly. Every mistake is raised as a
 * UsageError with a French message, while a help flag returns an empty CommandLine instead.
 * UsageText holds the matching help text.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "common/EchellesImpression.h"

namespace ostralune::cli {

namespace {

// files is the exact number of file arguments the command takes, so fewer and more are both usage
// errors.
struct CommandSpec {
  std::string_view name;
  Command command;
  size_t files;
  const char* expected;  // what the files are, for the message when they do not match
};

// Names are matched exactly, so a wrong case or an abbreviation is an unknown command.
constexpr CommandSpec kCommands[] = {
    {"dump", Command::Dump, 1, "un fichier de plan"},
    {"write", Command::Write, 1, "un fichier de plan"},
    {"render", Command::Render, 2, "un fichier de plan et un fichier PNG, PDF ou SVG"},
    {"encipher", Command::Encipher, 2, "un fichier d'entrée et un fichier de sortie"},
    {"decipher", Command::Decipher, 2, "un fichier d'entrée et un fichier de sortie"},
};

// flag points to a bool member of CommandLine, which SetOption sets through line.*flag.
struct OptionSpec {
  Command command;
  std::string_view name;
  bool CommandLine::*flag;
};

// Each flag belongs to one command, so "--rooms" after dump is an unknown option there. A repeated
// flag just sets true again.
constexpr OptionSpec kOptions[] = {
    {Command::Dump, "--no-rooms", &CommandLine::noRooms},
    {Command::Dump, "--cleanup", &CommandLine::cleanup},
    {Command::Dump, "--recentre", &CommandLine::recentre},
    {Command::Render, "--footer", &CommandLine::footer},
    {Command::Render, "--rooms", &CommandLine::rooms},
    {Command::Render, "--room-names", &CommandLine::roomNames},
    {Command::Render, "--room-surfaces", &CommandLine::roomSurfaces},
    {Command::Render, "--objects", &CommandLine::objects},
    {Command::Render, "--object-names", &CommandLine::objectNames},
    {Command::Render, "--dimensions", &CommandLine::dimensions},
    {Command::Render, "--no-problems", &CommandLine::noProblems},
    {Command::Render, "--landscape", &CommandLine::landscape},
};

// The image scale in pixels per metre: at most one pixel per millimetre, the
// plan's own unit.
constexpr int kMinScale = 1, kMaxScale = 1000;

bool IsHelp(std::string_view arg) { return arg == "-h" || arg == "--help"; }

// Throws a UsageError rather than returning a null spec, so ParseCommandLine always gets a valid
// command.
const CommandSpec& FindCommand(const std::string& name) {
  const auto* spec =
      std::find_if(std::begin(kCommands), std::end(kCommands), [&](const CommandSpec& c) { return c.name == name; });
  if (spec == std::end(kCommands)) throw UsageError("commande inconnue « " + name + " »");
  return *spec;
}

// from_chars refuses a leading '+' or space. The stop != end check rejects trailing text such as
// "50px", and overflow sets the error. "0" and "1001" fail the range check.
int ParseScale(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < kMinScale || value > kMaxScale)
    throw UsageError("échelle « " + text + " » incorrecte : un nombre entier de " + std::to_string(kMinScale) + " à " +
                     std::to_string(kMaxScale) + " pixels par mètre est attendu");
  return value;
}

// The K of a scale 1:K.
constexpr int kMinPrintScale = 1, kMaxPrintScale = 100000;

// Parsed like ParseScale, but the accepted K runs from 1 to 100000.
int ParsePrintScale(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < kMinPrintScale || value > kMaxPrintScale)
    throw UsageError("échelle d'impression « " + text + " » incorrecte : K de l'échelle 1:K, un nombre entier de " +
                     std::to_string(kMinPrintScale) + " à " + std::to_string(kMaxPrintScale) + ", est attendu");
  return value;
}

// The paper name must equal an entry of kPapiers exactly, case included, and it is returned
// unchanged.
std::string ParsePaper(const std::string& text) {
  if (std::find_if(kPapiers.begin(), kPapiers.end(), [&](const char* p) { return text == p; }) == kPapiers.end())
    throw UsageError("papier « " + text + " » inconnu : A4, A3, A5 ou Letter est attendu");
  return text;
}

using Arg = std::vector<std::string>::const_iterator;

// Sets the option at `arg`; an option with a value moves `arg` onto it.
void SetOption(CommandLine& line, const CommandSpec& spec, Arg& arg, Arg end) {
  // Options that take a value are tried first, and only for render. ++arg leaves arg on the value,
  // so the caller's loop steps past it. For "--scale 50" the loop next sees whatever follows "50".
  // A missing value is a usage error.
  if (spec.command == Command::Render && *arg == "--scale") {
    if (++arg == end) throw UsageError("--scale attend un nombre de pixels par mètre");
    line.scale = ParseScale(*arg);
    return;
  }
  if (spec.command == Command::Render && *arg == "--print-scale") {
    if (++arg == end) throw UsageError("--print-scale attend le K de l'échelle 1:K");
    line.printScale = ParsePrintScale(*arg);
    return;
  }
  if (spec.command == Command::Render && *arg == "--paper") {
    if (++arg == end) throw UsageError("--paper attend A4, A3, A5 ou Letter");
    line.paper = ParsePaper(*arg);
    return;
  }
  for (const OptionSpec& option : kOptions) {
    if (option.command == spec.command && option.name == *arg) {
      line.*option.flag = true;
      return;
    }
  }
  // Also reached by a valid flag of another command, or by a value option given to a command other
  // than render.
  throw UsageError("option inconnue « " + *arg + " » pour " + std::string(spec.name));
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  // args[0] must be the command name or a help flag.
  if (args.empty()) throw UsageError("commande manquante");
  // Help first returns a CommandLine with only its defaults, before any command is looked up.
  if (IsHelp(args[0])) return line;
  const CommandSpec& spec = FindCommand(args[0]);
  line.command = spec.command;
  bool options = true;  // until "--", after which everything names a file
  for (auto arg = args.begin() + 1; arg != args.end(); ++arg) {
    if (options && *arg == "--") {
      options = false;
    } else if (options && arg->size() > 1 && arg->front() == '-') {
      // Help among the options discards whatever has been parsed so far. An unknown option before
      // it has already thrown.
      if (IsHelp(*arg)) return CommandLine{};
      SetOption(line, spec, arg, args.end());
    } else {
      line.files.push_back(*arg);
    }
  }
  // The count is checked only after every argument is read. The message uses the plural only above
  // one, so "render plan" ends with "(1 donné)".
  if (line.files.size() != spec.files)
    throw UsageError(std::string(spec.name) + " attend " + spec.expected + " (" + std::to_string(line.files.size()) +
                     " donné" + (line.files.size() > 1 ? "s" : "") + ")");
  return line;
}

// The help text describes the commands, options and exit codes. Its ranges and paper names repeat
// the checks above, so a change to those limits must also be made here.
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
         "  render [--scale N] [--print-scale K] [--paper P] [--landscape] [--footer]\n"
         "         [--rooms] [--room-names] [--room-surfaces] [--objects]\n"
         "         [--object-names] [--dimensions] [--no-problems]\n"
         "         FICHIER SORTIE.png|SORTIE.pdf|SORTIE.svg\n"
         "      Ouvre le plan et en écrit l'image PNG, le PDF d'une page ou le\n"
         "      document SVG, selon l'extension de la sortie, avec une marge d'un\n"
         "      mètre autour des murs ; les images des objets viennent du cache du\n"
         "      programme.\n"
         "      --scale N         PNG : N pixels par mètre, de 1 à 1000 (50 par défaut)\n"
         "      --print-scale K   PDF et SVG : le plan à l'échelle 1:K (PDF : la plus\n"
         "                        grande échelle qui tient sur la page par défaut ;\n"
         "                        SVG : 1:100 par défaut)\n"
         "      --paper P         PDF : papier A4 (par défaut), A3, A5 ou Letter\n"
         "      --landscape       PDF : page en paysage (par défaut, l'orientation\n"
         "                        où le plan tient le mieux)\n"
         "      --footer          ajoute en bas à droite le nom du programme, la\n"
         "                        date et l'adresse du site\n"
         "      --rooms           montre les pièces\n"
         "      --room-names      leur nom (avec --rooms)\n"
         "      --room-surfaces   leur surface (avec --rooms)\n"
         "      --objects         montre les objets\n"
         "      --object-names    leur nom (avec --objects)\n"
         "      --dimensions      les dimensions de tous les murs\n"
         "      --no-problems     sans les problèmes en rouge\n"
         "  encipher ENTREE SORTIE\n"
         "      Chiffre les octets d'ENTREE dans SORTIE.\n"
         "  decipher ENTREE SORTIE\n"
         "      Déchiffre les octets d'ENTREE dans SORTIE.\n"
         "  -h, --help\n"
         "      Affiche cette aide.\n"
         "\n"
         "Codes de sortie :\n"
         "  0   réussite\n"
         "  1   plan impossible à calculer, plan illisible pour write ou render,\n"
         "      plan sans mur pour render, ou sortie standard impossible à écrire\n"
         "  2   fichier impossible à lire ou à écrire\n"
         "  64  commande incorrecte\n";
}

}  // namespace ostralune::cli
