/*
 * Declares TQtPrompts, which answers each TPrompts question and message with a Qt dialog shown
 * over the widget given at construction.
 */
#pragma once
// The program's questions and messages shown in real dialogs.

#include <QWidget>

#include "common/Prompts.h"

namespace ostralune {

class TQtPrompts : public TPrompts {
 public:
  explicit TQtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  bool AskYesNo(const std::string& text) override;
  TReponse AskYesNoCancel(const std::string& text) override;
  bool AskYesCancel(const std::string& text) override;
  std::optional<uint32_t> AskColour(uint32_t initial) override;
  std::string AskOpenFile() override;
  std::string AskSaveFile() override;
  std::string AskExportFile(const std::string& extension) override;
  std::optional<TChoixSortie> AskOutput(TSortie sortie) override;
  bool ShowHelp(const std::string& text, bool withBox) override;
  void ShowError(const std::string& text) override;

 private:
  // Parent of every dialog; when null, the dialogs open as top-level windows.
  QWidget* parent_;
};

}  // namespace ostralune
