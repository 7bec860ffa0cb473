#pragma once
// Reads a GPX document into the record, by the XML names of its fields.

#include <string_view>

#include "error.h"
#include "types.h"

namespace q2g {

// Fills the empty record gpx from the whole input, or fails with the
// description of the first problem. Texts of the record are views into
// input or into gpx.store, so input must outlive the record.
Status readGpx(std::string_view input, Gpx& gpx);

}  // namespace q2g
