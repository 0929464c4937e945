// Field-by-field comparison of two document models, for round-trip tests: the model types have
// no equality of their own, and a failure should say which field differs.
#pragma once
#include "app/model/Document.h"

namespace lumetra::json::testing {

void expectSameDocument(const model::Document& expected, const model::Document& actual);

}  // namespace lumetra::json::testing
