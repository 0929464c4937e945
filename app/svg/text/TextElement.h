#pragma once
// <text> elements as host text frames (buildText of Builders.h), and the warnings for what of
// a text the host cannot show.

#include "app/svg/geometry/PathGeometry.h"
#include "app/svg/text/TextContent.h"

namespace lumetra::svg {

// One warning naming each text feature of the content that is drawn otherwise than the
// browser draws it.
void warnUnsupportedTextFeatures(ImportContext& context, pugi::xml_node text, const TextContent& content);

// The outlines of a text's letters in its own user space: what a text in a clip path clips to.
PathGeometry textGeometry(ImportContext& context, pugi::xml_node text, const ComputedStyle& style, const Scope& scope);

}  // namespace lumetra::svg
