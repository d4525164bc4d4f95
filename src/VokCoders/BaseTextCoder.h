#pragma once

#include <string>

// A coder of whole texts. This one passes them through, and leaves LastOk alone.
class BaseTextCoder {
 public:
  virtual ~BaseTextCoder() = default;

  virtual std::string Encode(const std::string& text) { return text; }
  virtual std::string Decode(const std::string& text) { return text; }
  // Whether the last call gave a genuine result.
  virtual bool LastOk() const { return lastOk_; }

 protected:
  bool lastOk_ = false;
};
