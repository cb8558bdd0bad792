#pragma once
// The bodies of the fuzz targets. The fuzzers call them, and so does the
// test that replays their seeds and past findings in the ordinary builds.

#include <cstddef>
#include <cstdint>
#include <span>

namespace ostralune::fuzz {

// The readers under test must survive any bytes; a broken property (a plan
// that no longer reads once written back, an answer that fails its own
// signature) calls Echec, which aborts so that the fuzzer keeps the input.
using FonctionCible = int (*)(const uint8_t* data, size_t size);

struct Cible {
  const char* nom;  // of the fuzzer (fuzz_<nom>) and of its folders
  FonctionCible fonction;
};

// The plan text as XML, always with its declaration.
int FuzzLireXml(const uint8_t* data, size_t size);
// The plan text in the older line format, never taken for XML.
int FuzzLireAncien(const uint8_t* data, size_t size);
// A plan file's bytes as they are, then enciphered, through ChargerFichier.
int FuzzChargerFichier(const uint8_t* data, size_t size);
// The comma-separated index lists.
int FuzzTexteListe(const uint8_t* data, size_t size);
// The program's reading of the service's answers.
int FuzzProtocole(const uint8_t* data, size_t size);
// The text a user types in a unit entry.
int FuzzUniteSaisie(const uint8_t* data, size_t size);
// A form-encoded body as the service reads it.
int FuzzFormulaire(const uint8_t* data, size_t size);
// Requests, one per line, to a service on a fresh in-memory store.
int FuzzService(const uint8_t* data, size_t size);

std::span<const Cible> Cibles();

[[noreturn]] void Echec(const char* propriete);

}  // namespace ostralune::fuzz
