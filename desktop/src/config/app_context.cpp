#include "src/config/app_context.h"

namespace talvik::config {

platform::Result<AppContext> buildAppContext(const platform::AssetTable& assets) {
  AppContext context;
  context.assets = assets;
  return context;
}

}  // namespace talvik::config
