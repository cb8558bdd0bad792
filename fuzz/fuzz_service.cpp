/*
 * libFuzzer's entry point: each input goes to FuzzService.
 */
#include "Cibles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ostralune::fuzz::FuzzService(data, size);
}
