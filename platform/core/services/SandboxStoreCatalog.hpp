// The sandbox store's products, authored in a JSON file of the assets:
//   {"store": "<name>", "products": [{"id": "d1", "kind": "consumable",
//     "price": 0.99, "priceText": "$0.99", "currency": "USD"}, ...]}
// The order of "products" is the store's product list (what Buy's position
// counts in). Every key is checked; an error names the file and the key.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.hpp"
#include "platform/core/services/PurchaseService.hpp"

namespace Platform {

struct SandboxCatalog {
    std::string store;  // the name the receipts give
    std::vector<StoreProduct> products;
};

// `where` names the text in errors (the file).
Result<SandboxCatalog> ParseSandboxCatalog(std::string_view text, const std::string& where);
Result<SandboxCatalog> LoadSandboxCatalog(const std::filesystem::path& file);

}  // namespace Platform
