// Path data ("d") of model paths: absolute cubic segments, straight ones as lines.
#pragma once
#include <string>

#include "app/model/Art.h"

namespace lumetra::render::svg {

// One path's outline; nothing for a path without segments or a guide.
void appendPathData(std::string& out, const model::Art& path);
// Every visible member path of a compound path, nested compound paths and groups included.
void appendMemberPathData(std::string& out, const model::Art& compound);

}  // namespace lumetra::render::svg
