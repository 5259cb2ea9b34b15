// Compiled by a test that expects the compiler to refuse it: a `Result` that its caller drops unread.

#include "support/result.h"

namespace oxel {

Result<void> save() { return fail(ErrorKind::Io, "Die Platte ist voll."); }

void save_and_forget() { save(); }

}  // namespace oxel
