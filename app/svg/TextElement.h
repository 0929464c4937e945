#pragma once
// <text> elements as host text frames (buildText of Builders.h), and the warnings for what of
// a text the host cannot show.

#include "app/svg/TextContent.h"

namespace lumetra::svg {

// One warning naming each text feature of the content that is drawn otherwise than the
// browser draws it.
void warnUnsupportedTextFeatures(ImportContext& context, pugi::xml_node text, const TextContent& content);

} // namespace lumetra::svg
