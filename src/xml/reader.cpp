#include "xml/reader.h"

namespace q2g {

Status readGpx(std::string_view, Gpx&) { return Error{"reader not built yet"}; }

}  // namespace q2g
