#ifndef TETRAEDER_ERRORS_EXCEPTIONS_H
#define TETRAEDER_ERRORS_EXCEPTIONS_H

// The program's error kinds. Every error carries a UTF-8 message; the window
// shows that message and nothing else (never the kind's name).
//
//   Exception
//   +-- EConvertError            text that is not a number
//   +-- EAbort                   the silent kind: never shown
//   +-- EExternal
//       +-- EMathError
//       |   +-- EOverflow        "Floating point overflow"
//       |   +-- EInvalidOp       "Invalid floating point operation"
//       +-- EInterror
//           +-- EDivByZero       "Division by zero"

#include <exception>
#include <string>

namespace tetraeder {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message);

  // The whole message, NUL bytes included.
  const std::string& Message() const noexcept { return message_; }
  // The same bytes; a C reader stops at the first NUL.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EAbort : public Exception {
 public:
  using Exception::Exception;
};

class EExternal : public Exception {
 public:
  using Exception::Exception;
};

class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
};

class EInterror : public EExternal {
 public:
  using EExternal::EExternal;
};

class EOverflow : public EMathError {
 public:
  EOverflow();
  using EMathError::EMathError;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp();
  using EMathError::EMathError;
};

class EDivByZero : public EInterror {
 public:
  EDivByZero();
  using EInterror::EInterror;
};

}  // namespace tetraeder

#endif  // TETRAEDER_ERRORS_EXCEPTIONS_H
