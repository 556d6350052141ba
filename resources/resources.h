// The pictures (ids 168-187) and the sound (id 168) the window loads by id. They are made by
// our own code on first use and kept for the rest of the run.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tintbook {

// The picture with this id; a null image (and one line on standard error) for an unknown id.
const QImage& ResourcePicture(int id);

// The sound with this id as a complete WAV file (16-bit mono PCM); empty for an unknown id.
const QByteArray& ResourceSound(int id);

inline constexpr int kDripSound = 168;

}  // namespace tintbook
