#pragma once
// Which standard stream a line belongs on: all a message needs of the
// console, without the means to write to it.

namespace q2g {

enum class Stream { Out, Err, Count };

}  // namespace q2g
