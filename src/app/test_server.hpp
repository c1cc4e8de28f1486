#pragma once

#include <functional>
#include <memory>
#include <string>

namespace parvaz {

class Http;

// A server that a test runs itself, to share it between devices or to meddle with the network on the way.
struct TestServer {
  std::string address;
  std::string signing_key;
  std::function<std::unique_ptr<Http>()> transport;  // the usual one when empty
};

}  // namespace parvaz
