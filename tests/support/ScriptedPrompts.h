#pragma once
// Prompts that answer from queues and record every call, for tests of code
// that asks or tells the user something, online dialogs included.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/Prompts.h"
#include "net/PromptsEnLigne.h"

namespace ostralune::testing {

class ScriptedPrompts : public TPrompts, public TPromptsEnLigne {
 public:
  enum class Kind {
    YesNo,
    YesNoCancel,
    YesCancel,
    Colour,
    Help,
    Error,
    OpenFile,
    SaveFile,
    ExportFile,
    Output,
    Account,
    OnlineSave
  };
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
  // The call records the extension asked for.
  std::string AskExportFile(const std::string& extension) override {
    calls.push_back({Kind::ExportFile, extension});
    return Next(exportFiles, std::string());
  }
  // The output dialog takes the next of `outputs` (cancelled when none is
  // left); the call records the kind of output.
  std::optional<TChoixSortie> AskOutput(TSortie sortie) override {
    calls.push_back({Kind::Output, sortie == TSortie::Pdf ? "pdf" : sortie == TSortie::Svg ? "svg" : "impression"});
    return Next(outputs, std::optional<TChoixSortie>());
  }
  // The message dialog was closed with its box ticked when the next of
  // `ticks` says so (not ticked when none is left).
  bool ShowHelp(const std::string& text, bool withBox) override {
    calls.push_back({Kind::Help, text, withBox});
    return Next(ticks, false);
  }
  void ShowError(const std::string& text) override { calls.push_back({Kind::Error, text}); }

  // What the user types in the account dialog; nothing: Cancel.
  struct Compte {
    std::string login, email, pass;
    bool memoriser = true;
  };
  // The account dialog takes the next of `comptes` (cancelled when none is
  // left); the call records the login it was opened with.
  bool DemanderCompte(std::string& login, std::string& email, std::string& pass, bool& memoriser) override {
    calls.push_back({Kind::Account, login});
    const std::optional<Compte> compte = Next(comptes, std::optional<Compte>());
    if (!compte) return false;
    login = compte->login;
    email = compte->email;
    pass = compte->pass;
    memoriser = compte->memoriser;
    return true;
  }
  // What the user chooses in the online save dialog; nothing: Cancel.
  struct Sauvegarde {
    std::string titre;
    uint8_t partage = partageUtilisation;
    bool nouveau = false;  // "Conserver l'ancien plan"
  };
  // The save dialog takes the next of `sauvegardes` (cancelled when none
  // is left); `plansVus` keeps each record it was opened with.
  bool DemanderSauvegarde(const std::string& login, TPlanInfo& plan) override {
    calls.push_back({Kind::OnlineSave, login});
    plansVus.push_back(plan);
    const std::optional<Sauvegarde> choix = Next(sauvegardes, std::optional<Sauvegarde>());
    if (!choix) return false;
    plan.Titre = choix->titre;
    plan.Partage = choix->partage;
    if (choix->nouveau) plan.PlanId.clear();
    return true;
  }
  void OuvrirAdresse(const std::string& adresse) override { adressesOuvertes.push_back(adresse); }

  void Clear() { *this = ScriptedPrompts(); }

  std::deque<bool> answers;
  std::deque<bool> ticks;
  std::deque<TReponse> choices;
  std::deque<std::optional<uint32_t>> colours;
  std::deque<std::string> openFiles;
  std::deque<std::string> saveFiles;
  std::deque<std::string> exportFiles;
  std::deque<std::optional<TChoixSortie>> outputs;
  std::deque<std::optional<Compte>> comptes;
  std::deque<std::optional<Sauvegarde>> sauvegardes;
  std::vector<TPlanInfo> plansVus;
  std::vector<std::string> adressesOuvertes;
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
