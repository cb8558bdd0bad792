#pragma once
// Every question and message the program puts to the user goes through this
// interface, so that tests can answer them.

#include <cstdint>
#include <optional>
#include <string>

namespace ostralune {

// The answer to a question that can also be cancelled.
enum class TReponse { Oui, Non, Annuler };

// How the plan is printed or exported: at 1:K, K of 0 for the largest of
// the offered scales that fits ("Ajuster à la page"); for a PDF, on that
// paper ("A4", "A3", "A5", "Letter") in that orientation (nothing: the one
// the plan fits best).
enum class TSortie { Impression, Pdf, Svg };
struct TChoixSortie {
  int echelle = 0;
  std::string papier = "A4";
  std::optional<bool> paysage;
};

class TPrompts {
 public:
  virtual ~TPrompts() = default;
  // A question with Yes and No buttons and the information icon; true for
  // Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // A question with Yes, No and Cancel and the information icon; closing
  // the box cancels.
  virtual TReponse AskYesNoCancel(const std::string& text) = 0;
  // A question with Yes and Cancel and the warning icon; true for Yes.
  virtual bool AskYesCancel(const std::string& text) = 0;
  // The colour dialog opened on a Windows RGB value (0x00BBGGRR); the
  // chosen colour, or nothing when cancelled.
  virtual std::optional<uint32_t> AskColour(uint32_t initial) = 0;
  // The plan file chosen in the open or save dialog; empty when cancelled.
  virtual std::string AskOpenFile() = 0;
  virtual std::string AskSaveFile() = 0;
  // The file an export is written to, of that extension ("pdf", "svg",
  // "png"); empty when cancelled.
  virtual std::string AskExportFile(const std::string& extension) = 0;
  // The scale of a print or an export ("Ajuster à la page" only where there
  // is a page), and for a PDF the paper and its orientation; nothing when
  // cancelled.
  virtual std::optional<TChoixSortie> AskOutput(TSortie sortie) = 0;
  // The message dialog, modal, with or without its "Ne plus afficher" box;
  // true when it was closed with OK and the box ticked, false when closed by
  // its title bar.
  virtual bool ShowHelp(const std::string& text, bool withBox) = 0;
  // A plain message box.
  virtual void ShowError(const std::string& text) = 0;
};

// The prompts of the whole process, for the code that has no widget to hand
// them down: the program installs the real dialogs at start-up, tests their
// scripted answers. The installed prompts must outlive their use; asking
// before any were installed throws std::logic_error.
TPrompts& Prompts();
void InstallPrompts(TPrompts& prompts);

}  // namespace ostralune
