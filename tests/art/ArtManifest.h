// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtRender.h"

#include <QString>

#include <vector>

// The pictures that art/pictures.txt lists, as the build renders them:
// output name, source (made absolute against the art folder), key, matte.
std::vector<PictureJob> ReadArtManifest(const QString& artFolder);
