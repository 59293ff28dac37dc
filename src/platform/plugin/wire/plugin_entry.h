#pragma once

// The two functions a plug-in exports; plain C, so that a plug-in can be written in C as well.

#include <stddef.h>
#include <stdint.h>

#define TOLVEK_PLUGIN_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// Answers one encoded call (plugin_wire.h). Returns 0 with the encoded answer in *out, *out_len
// bytes long; any other value is a failed call. The host passes *out as NULL and hands every *out
// that is not NULL afterwards to tolvek_plugin_free, whatever the call returned. The call's bytes
// stay the host's and are gone when the call returns.
TOLVEK_PLUGIN_EXPORT int tolvek_plugin_call(const uint8_t* in, size_t in_len, uint8_t** out, size_t* out_len);

// Frees an answer that tolvek_plugin_call gave out.
TOLVEK_PLUGIN_EXPORT void tolvek_plugin_free(uint8_t* out);

#ifdef __cplusplus
}
#endif
