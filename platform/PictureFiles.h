// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"
#include "platform/RunLengthBitmap.h"
#include "platform/SparseBitmap.h"

#include <optional>
#include <string>

// Loads the BMP at `path` for drawing at `scale`: at scale 1 the file itself.
// At a larger scale, a version drawn at 2x or 3x kept beside it
// (<folder>/@2x/<name>, with the SHA-1 of the picture it was drawn for in
// <name>.sha1) is used while the picture at `path` is still that one, scaled
// to fit; a picture replaced since, or one without such a version, is scaled
// up smoothly. `keyed`: the picture has a transparent colour.
// Fails as Bitmap::Load does.
//
// Reading and scaling the pictures is most of what a start costs, so once a
// folder is given each picture, as drawn at its scale, is kept there and
// read back whole on the next start while the picture (and its version) is
// still the same; only the latest scale of each is kept. Keeping is best
// effort: a folder that cannot be written only makes every start read and
// scale again.
Bitmap LoadPictureAt(const std::string& path, double scale, bool keyed);

// The same for a keyed picture drawn plain, kept without its pixels of
// `blank` (by default the picture's own transparent colour): the copy kept
// is the sparse picture itself, so a start reads only the pixels that show
// and never scans the others.
SparseBitmap LoadSparsePictureAt(const std::string& path, double scale, std::optional<Rgb> blank = std::nullopt);

// The same for a picture without a transparent colour, kept as its runs of
// one colour.
RunLengthBitmap LoadRunLengthPictureAt(const std::string& path, double scale);

// Where scaled pictures are kept; "" (the default) keeps none. Set before
// any picture is loaded.
void KeepScaledPicturesIn(const std::string& folder);

// The factors at which versions are kept beside the pictures.
inline constexpr int kPictureFactors[] = {2, 3};
