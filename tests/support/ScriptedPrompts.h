#pragma once
// Prompts that answer from queues and record every call, for tests of code
// that asks or tells the user something.

#include <deque>
#include <string>
#include <vector>

#include "app/Prompts.h"

namespace ostralune::testing {

class ScriptedPrompts : public TPrompts {
 public:
  enum class Kind { YesNo, Help, Error };
  struct Call {
    Kind kind;
    std::string text;
    bool withBox = false;
  };

  // Yes/No questions take the next of `answers` (No when none is left).
  bool AskYesNo(const std::string& text) override {
    asked.push_back(text);
    calls.push_back({Kind::YesNo, text});
    return Next(answers);
  }
  // The message dialog was closed with its box ticked when the next of
  // `ticks` says so (not ticked when none is left).
  bool ShowHelp(const std::string& text, bool withBox) override {
    calls.push_back({Kind::Help, text, withBox});
    return Next(ticks);
  }
  void ShowError(const std::string& text) override { calls.push_back({Kind::Error, text}); }

  void Clear() { *this = ScriptedPrompts(); }

  std::deque<bool> answers;
  std::deque<bool> ticks;
  std::vector<std::string> asked;  // the Yes/No questions alone
  std::vector<Call> calls;

 private:
  static bool Next(std::deque<bool>& queue) {
    if (queue.empty()) return false;
    const bool answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

}  // namespace ostralune::testing
