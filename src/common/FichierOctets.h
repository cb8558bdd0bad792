#pragma once
// Whole files as bytes, for plan files and the other files the program keeps.

#include <stdexcept>
#include <string>
#include <string_view>

namespace ostralune {

// A file that could not be read or written; the message is French and names
// the file.
class TFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every byte of an ordinary file. Throws TFileError, naming the file, when it
// cannot be read (a folder, a pipe or a device included).
std::string LireFichierOctets(const std::string& nom);
// Writes every byte to the open file descriptor, through interruptions:
// 0, or the errno of the failure.
int EcrireTout(int fd, std::string_view octets);
// Replaces the file by the bytes: written and synced beside it, then renamed
// over it. On failure the previous file is left whole, nothing is left
// behind, and TFileError is thrown.
void RemplacerFichier(const std::string& nom, std::string_view octets);

}  // namespace ostralune
