// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ScenePictures.h"

#include "algo/TEngineBase.h"
#include "animation/TAnimation.h"
#include "common/AppDir.h"
#include "common/Elsewhere.h"
#include "platform/PictureFiles.h"

namespace {

// A layer stays for the whole game, in memory of its own.
Bitmap Layer(const char* file, double scale)
{
    Bitmap picture = LoadPictureAt(DataPath("Pictures", file), scale, true);
    picture.OwnPixels();
    return picture;
}

// A layer drawn plain keeps only its pixels that show.
SparseBitmap Sheet(const char* file, double scale)
{
    return LoadSparsePictureAt(DataPath("Pictures", file), scale);
}

} // namespace

ScenePictures LoadScenePictures(double scale)
{
    ScenePictures pictures;
    pictures.scale = scale;
    // Both tasks start before this thread reads its own pictures, so the slow work overlaps. They
    // copy `scale` because they may still be running after this call has returned.
    pictures.boardTexts = StartElsewhere([scale] { return TEngineBase::RenderFirstBoardTexts(scale); });
    pictures.characters = StartElsewhere([scale] { return std::make_unique<TAnimation>(scale); });
    pictures.background = LoadRunLengthPictureAt(DataPath("Pictures", "Back.bmp"), scale);
    pictures.blackboard = Sheet("BlackBoard.bmp", scale);
    pictures.treeRight = Sheet("TreeRight.bmp", scale);
    pictures.treeLeft = Sheet("TreeLeft.bmp", scale);
    pictures.hint = Layer("Hint.bmp", scale);
    pictures.grassLeft = Sheet("GrassLeft.bmp", scale);
    pictures.grassRight = Sheet("GrassRight.bmp", scale);
    return pictures;
}

// When this future is ready, the characters and board texts may not be: the result carries futures
// of their own, which the taker still has to wait for. A failure to read one of the other pictures
// comes out of this future's get().
std::future<ScenePictures> StartLoadingScenePictures(double scale)
{
    return StartElsewhere([scale] { return LoadScenePictures(scale); });
}
