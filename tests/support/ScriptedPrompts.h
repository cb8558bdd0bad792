#pragma once
// Prompts that answer from queues and record every call, for tests of code
// that asks or tells the user something.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/Prompts.h"

namespace ostralune::testing {

class ScriptedPrompts : public TPrompts {
 public:
  enum class Kind { YesNo, YesNoCancel, YesCancel, Colour, Help, Error, OpenFile, SaveFile };
  struct Call {
    Kind kind;
    std::string text;
    bool withBox = false;
  };

  // Yes/No questions take the next of `answers` (No when none is left).
  bool AskYesNo(const std::string& text) override {
    asked.push_back(text);
    calls.push_back({Kind::YesNo, text});
    return Next(answers, false);
  }
  // Yes/No/Cancel questions take the next of `choices` (Cancel when none
  // is left).
  TReponse AskYesNoCancel(const std::string& text) override {
    asked.push_back(text);
    calls.push_back({Kind::YesNoCancel, text});
    return Next(choices, TReponse::Annuler);
  }
  // Yes/Cancel questions take the next of `answers` too.
  bool AskYesCancel(const std::string& text) override {
    asked.push_back(text);
    calls.push_back({Kind::YesCancel, text});
    return Next(answers, false);
  }
  // The colour dialog takes the next of `colours` (cancelled when none is
  // left).
  std::optional<uint32_t> AskColour(uint32_t) override {
    calls.push_back({Kind::Colour, {}});
    return Next(colours, std::optional<uint32_t>());
  }
  // The file dialogs take the next of their queue (cancelled when none is
  // left).
  std::string AskOpenFile() override {
    calls.push_back({Kind::OpenFile, {}});
    return Next(openFiles, std::string());
  }
  std::string AskSaveFile() override {
    calls.push_back({Kind::SaveFile, {}});
    return Next(saveFiles, std::string());
  }
  // The message dialog was closed with its box ticked when the next of
  // `ticks` says so (not ticked when none is left).
  bool ShowHelp(const std::string& text, bool withBox) override {
    calls.push_back({Kind::Help, text, withBox});
    return Next(ticks, false);
  }
  void ShowError(const std::string& text) override { calls.push_back({Kind::Error, text}); }

  void Clear() { *this = ScriptedPrompts(); }

  std::deque<bool> answers;
  std::deque<bool> ticks;
  std::deque<TReponse> choices;
  std::deque<std::optional<uint32_t>> colours;
  std::deque<std::string> openFiles;
  std::deque<std::string> saveFiles;
  std::vector<std::string> asked;  // the questions alone
  std::vector<Call> calls;

 private:
  template <typename T>
  static T Next(std::deque<T>& queue, T whenEmpty) {
    if (queue.empty()) return whenEmpty;
    T answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

}  // namespace ostralune::testing
