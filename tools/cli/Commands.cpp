#include "Commands.h"

#include <cctype>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "OpenedPlan.h"
#include "PlanImage.h"
#include "PlanJson.h"
#include "StandardOutput.h"
#include "common/EchellesImpression.h"
#include "common/FichierOctets.h"
#include "common/Parametres.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune::cli {

namespace {

// Runs the plan operations; what they raise (an overflow on absurd
// coordinates, a full table, a plan with nothing to draw) becomes a failure
// naming the file.
template <typename Steps>
void Compute(const char* what, const std::string& fileName, Steps&& steps) {
  try {
    steps();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(what) + " du plan « " + fileName + " » impossible : " + e.what());
  }
}

// Writing or drawing what a failed reading left would pass an empty plan off
// as the file's content.
void RequireRead(const OpenedPlan& opened, const std::string& fileName) {
  if (!opened.ok)
    throw std::runtime_error("lecture du plan « " + fileName +
                             " » impossible : " + opened.error.value_or("ce n'est pas un plan lisible"));
}

void Dump(const CommandLine& line) {
  const std::string& fileName = line.files[0];
  OpenedPlan opened(fileName, !line.noRooms);
  TBlomaPlan& plan = opened.plan;
  Compute("calcul", fileName, [&] {
    // The editor's clean-up after a drag, in its order.
    if (line.cleanup) {
      plan.RemoveDegenerateWalls();
      plan.MergeCorners();
      plan.ClampOpenings();
    }
    if (line.recentre) plan.Recentre();
    plan.UpdateGeometry();
  });
  WriteStdout(PlanJson(opened) + '\n');
}

void Write(const std::string& fileName) {
  OpenedPlan opened(fileName, true);
  RequireRead(opened, fileName);
  // Rooms detected as on screen, so that the file names them like the
  // program's does.
  Compute("calcul", fileName, [&] { opened.plan.UpdateGeometry(); });
  WriteStdout(TBlomaFichier(opened.plan).EcrireXml());
}

enum class OutputFormat { Png, Pdf, Svg };

// From the output's extension, in any case.
OutputFormat FormatOf(const std::string& output) {
  std::string extension = std::filesystem::path(output).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".pdf") return OutputFormat::Pdf;
  if (extension == ".svg") return OutputFormat::Svg;
  return OutputFormat::Png;
}

void Render(const CommandLine& line) {
  const std::string& fileName = line.files[0];
  // Before the plan is read: pictures are decoded as it is.
  const GuiSession gui;
  OpenedPlan opened(fileName, line.rooms, CachedPictures());
  RequireRead(opened, fileName);
  TBlomaPlan& plan = opened.plan;
  plan.ShowRoomNames = line.roomNames;
  plan.ShowRoomSurfaces = line.roomSurfaces;
  plan.ShowObjects = line.objects;
  plan.ShowObjectNames = line.objectNames;
  plan.ShowDimensions = line.dimensions;
  plan.ShowProblems = !line.noProblems;
  const std::string& output = line.files[1];
  const std::string title = std::filesystem::path(fileName).stem().string();
  std::string bytes;
  switch (FormatOf(output)) {
    case OutputFormat::Png:
      Compute("image", fileName, [&] { bytes = PlanImage(plan, line.scale, line.footer); });
      break;
    case OutputFormat::Pdf:
      Compute("PDF", fileName,
              [&] { bytes = PlanPdfDocument(plan, line.printScale, line.paper, line.landscape, title); });
      break;
    case OutputFormat::Svg:
      Compute("SVG", fileName,
              [&] { bytes = PlanSvgDocument(plan, line.printScale ? line.printScale : kEchelleSvg, title); });
      break;
  }
  RemplacerFichier(output, bytes);
}

void Transform(const CommandLine& line, std::string (*cipher)(std::string_view, std::string_view)) {
  RemplacerFichier(line.files[1], cipher(LireFichierOctets(line.files[0]), CleChiffrementParametree()));
}

}  // namespace

int Run(const CommandLine& line) {
  switch (line.command) {
    case Command::Help:
      WriteStdout(UsageText());
      break;
    case Command::Dump:
      Dump(line);
      break;
    case Command::Write:
      Write(line.files[0]);
      break;
    case Command::Render:
      Render(line);
      break;
    case Command::Encipher:
      Transform(line, Chiffrer);
      break;
    case Command::Decipher:
      Transform(line, Dechiffrer);
      break;
  }
  return 0;
}

}  // namespace ostralune::cli
