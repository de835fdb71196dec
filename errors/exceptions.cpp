#include "errors/exceptions.h"

#include <utility>

namespace tetraeder {

Exception::Exception(std::string message) : message_(std::move(message)) {}

// The three stopping arithmetic faults carry fixed English texts.
EOverflow::EOverflow() : EMathError("Floating point overflow") {}
EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}
EDivByZero::EDivByZero() : EInterror("Division by zero") {}

}  // namespace tetraeder
