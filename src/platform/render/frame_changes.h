#pragma once

#include <vector>

#include "platform/render/canvas.h"

namespace plumora {

struct DisplayObject;

/// What one object put on the screen in a frame.
struct DrawnObject {
    const DisplayObject* object = nullptr;
    Stroke stroke;
    Rect footprint;  ///< The pixels that the stroke may touch, inside the window.
};

/// The pixels that differ between two frames, bottom object first in each: the footprints of every object
/// that came, went, changed its stroke or moved past another in the order. Nothing when the frames are the
/// same.
std::vector<Rect> changedAreas(const std::vector<DrawnObject>& before, const std::vector<DrawnObject>& now);

/// A few rectangles that cover `areas`, `most` at the most. Those that lie close together are joined, since
/// each costs a pass over every object that touches it.
std::vector<Rect> mergedAreas(const std::vector<Rect>& areas, int most);

double areaOf(const std::vector<Rect>& areas);

}  // namespace plumora
