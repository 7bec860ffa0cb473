#pragma once
// Reads a GPX document into the record, by the XML names of its fields.

#include "error.h"
#include "function_ref.h"
#include "types.h"
#include "xml/scanner.h"

namespace q2g {

// Whether the texts of a waypoint that its conversion replaces without
// reading them, its time, comment, description and symbol, are kept, or,
// for a reading followed by that conversion, only tested as read, so that
// memory does not follow texts the output never holds.
enum class ReplacedTexts { Kept, TestedOnly };

// Fills the empty record gpx from the input read from source as it goes,
// holding only a window of it (see Window), or fails with the first fault:
// the scanner's, or NotGpx for a root other than <gpx>; or with the
// source's failure, which ends the reading at once. The record keeps
// copies of the texts it takes, so nothing of the input need outlive the
// reading. Each track point, once added to the track, is handed to
// trackPointRead, if given, with texts valid during the call, until it
// answers false: then it is handed no more.
Expected<Ok, DocumentFailure> readGpx(Source source, Gpx& gpx,
                                      std::size_t firstWindow = Window::kFirstSize,
                                      ReplacedTexts replaced = ReplacedTexts::Kept,
                                      FunctionRef<bool(const Trkpt&)> trackPointRead = {});

}  // namespace q2g
