#pragma once

#include <QByteArray>
#include <cstdint>

// The two decoders the GIF benchmarks weigh, each reading every frame of an animation; each returns a
// sum of a pixel of every frame, so no work can be left out.

// Ours: parse, decode every frame and compose it to ARGB.
std::int64_t DecodeOurs(const QByteArray& data);
// Qt's reader: every frame read as a composed image.
std::int64_t DecodeQt(const QByteArray& data);
