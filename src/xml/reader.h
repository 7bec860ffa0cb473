#pragma once
// Reads a GPX document into the record, by the XML names of its fields.

#include <string_view>

#include "error.h"
#include "types.h"
#include "xml/scanner.h"

namespace q2g {

// Fills the empty record gpx from the whole input, or fails with the first
// fault: the scanner's, or NotGpx for a root other than <gpx>. The record
// keeps copies of the texts it takes, so the input may go once this returns.
Expected<Ok, XmlFailure> readGpx(std::string_view input, Gpx& gpx);

// The same, for input read from source as it goes, holding only a window of
// it (see Scanner). When the source fails, the fault is SourceFailed and the
// error is the source's.
Expected<Ok, XmlFailure> readGpx(Source source, Gpx& gpx,
                                 std::size_t firstWindow = Scanner::kFirstWindow);

}  // namespace q2g
