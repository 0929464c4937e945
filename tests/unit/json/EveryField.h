// A document that sets every field of the model to something other than its default.
#pragma once
#include "app/model/Document.h"

namespace lumetra::json::testing {

model::Document everyField();

}  // namespace lumetra::json::testing
