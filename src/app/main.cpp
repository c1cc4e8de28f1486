#include <ctime>
#include <random>

#include "app/application.hpp"
#include "engine/platform/paths.hpp"

int main() {
  using namespace parvaz;
  Application application{{.data_directory = user_data_directory(),
                           .seed = std::random_device{}(),
                           .utc = std::time(nullptr),
                           .headless = false}};
}
