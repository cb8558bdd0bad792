/*
 * Runs the built command-line tool as a child process and supplies the file helpers the tests use
 * around it. RunCli builds the argument list from the tool's path and the given arguments, and
 * builds the child's environment from this process's own with the overrides applied. It sends
 * standard input to /dev/null and both outputs to files in a fresh temporary folder, then spawns
 * the tool, waits for it and reads both files back. RunDump prepends "dump" to the arguments and
 * parses standard output as JSON, but only when the run exited with 0 and wrote nothing to
 * standard error.
 */
#include "CliProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

// POSIX requires this declaration to be written out. It is the inherited list that
// ChildEnvironment copies.
extern char** environ;

namespace ostralune::testing {

// Joins the build-time data folder and the name without checking that the file exists. ReadFile
// throws later if it does not.
std::string DataFile(const std::string& name) { return std::string(OSTRALUNE_TEST_DATA) + "/" + name; }

std::string ReadFile(const std::string& path) {
  // Binary mode returns CR, LF and NUL bytes unchanged, which the byte-for-byte comparisons need.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The default open mode truncates, so a shorter write leaves no old tail behind.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed as well, so this one check covers both a failed open
  // and a failed write.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

namespace {

// This process's environment with `overrides` replacing or adding entries.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& overrides) {
  // The name is the text before the first '='. An entry with no '=' counts as its whole text.
  auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> entries;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // Any inherited entry whose name an override sets is dropped, so the child never sees two
    // values for one name.
    const bool replaced =
        std::any_of(overrides.begin(), overrides.end(), [&](const std::string& o) { return name(o) == name(entry); });
    if (!replaced) entries.push_back(entry);
  }
  // The later of two overrides of one name wins.
  for (auto o = overrides.begin(); o != overrides.end(); ++o)
    if (std::none_of(o + 1, overrides.end(), [&](const std::string& later) { return name(later) == name(*o); }))
      entries.push_back(*o);
  // For example, overrides {"A=1", "A=2"} drop any inherited A and keep only "A=2".
  return entries;
}

// The pointers point into the strings themselves, so `words` must stay alive and unchanged until
// the spawn.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  // Both argv and envp must end with a null pointer.
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::vector<std::string>& environment) {
  // Outputs go to files, so that neither can fill a pipe while the other is
  // being read.
  const DossierTemporaire outputs;
  // `outputs` lives until the return, which comes after both files have been read back.
  const std::string outPath = outputs.Fichier("out"), errPath = outputs.Fichier("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input reads from /dev/null, so a tool that reads it gets end of file at once instead
  // of waiting.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  // argv[0] is the tool's own path.
  std::vector<std::string> words{OSTRALUNE_CLI};
  words.insert(words.end(), args.begin(), args.end());
  // The tool reads the user's settings: unless a test gives its own, it sees
  // an empty data folder, whatever this machine's user has set.
  std::vector<std::string> overrides{"XDG_DATA_HOME=" + outputs.Fichier("donnees")};
  // The test's entries come after the default one, and ChildEnvironment keeps the later entry. A
  // test's own XDG_DATA_HOME therefore wins, as the pass-phrase test relies on.
  overrides.insert(overrides.end(), environment.begin(), environment.end());
  // This is non-const and kept alive because envp points into it.
  std::vector<std::string> variables = ChildEnvironment(overrides);
  const std::vector<char*> argv = Pointers(words), envp = Pointers(variables);

  pid_t pid = 0;
  // posix_spawn returns an error number directly instead of setting errno, so any non-zero value
  // is a failure.
  const int spawned = posix_spawn(&pid, OSTRALUNE_CLI, &actions, nullptr, argv.data(), envp.data());
  // The file actions are released before the check, so they are freed on the failure path too.
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " OSTRALUNE_CLI);
  int status = 0;
  // A wait cut short by a signal is retried. Any other error throws.
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("waitpid failed");

  CliResult result;
  // A crash shows as 128 + signal, as a shell reports it.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

Json RunDump(const std::vector<std::string>& args) {
  std::vector<std::string> words{"dump"};
  words.insert(words.end(), args.begin(), args.end());
  const CliResult result = RunCli(words);
  // Any text on standard error counts as a failure even with exit code 0. Tests that expect a
  // warning call RunCli instead.
  if (result.exitCode != 0 || !result.err.empty())
    throw std::runtime_error("dump failed with " + std::to_string(result.exitCode) + ": " + result.err);
  return ParseJson(result.out);
}

}  // namespace ostralune::testing
