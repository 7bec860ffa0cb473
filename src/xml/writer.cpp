#include "xml/writer.h"

namespace q2g {

void writeGpx(const Gpx&, Buffer&) {}

}  // namespace q2g
