#include "platform/core/services/SandboxStoreCatalog.hpp"

#include <cmath>
#include <set>

#include "platform/core/JsonText.hpp"
#include "platform/core/Storage.hpp"

namespace Platform {

namespace {

// The largest list a store takes, and the longest text of any key: far above
// what is authored, so a wrong file is refused before it costs anything.
constexpr std::size_t kMostProducts = 256;
constexpr std::size_t kLongestText = 64;

Result<std::string> Text(const nlohmann::json& object, const char* key, const std::string& path,
                         const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return Error{where, path + "." + key + ": missing or not a text"};
    }
    std::string text = found->get<std::string>();
    if (text.empty() || text.size() > kLongestText) {
        return Error{where, path + "." + key + ": must be 1 to " + std::to_string(kLongestText) +
                                " characters"};
    }
    return text;
}

}  // namespace

Result<SandboxCatalog> ParseSandboxCatalog(std::string_view text, const std::string& where) {
    const JsonParseResult parsed = ParseJsonText(text);
    if (!parsed.Ok()) {
        return Error{where, parsed.Describe()};
    }
    const nlohmann::json& root = *parsed.value;
    if (!root.is_object()) {
        return Error{where, "the file must hold one object"};
    }
    SandboxCatalog catalog;
    auto store = Text(root, "store", "", where);
    if (!store) {
        return Error{where, "store: missing, not a text or too long"};
    }
    catalog.store = std::move(store).value();
    const auto products = root.find("products");
    if (products == root.end() || !products->is_array() || products->empty() ||
        products->size() > kMostProducts) {
        return Error{where, "products: must be a list of 1 to " + std::to_string(kMostProducts) +
                                " products"};
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < products->size(); ++i) {
        const nlohmann::json& entry = (*products)[i];
        const std::string path = "products[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            return Error{where, path + ": must be an object"};
        }
        StoreProduct product;
        auto id = Text(entry, "id", path, where);
        auto kind = Text(entry, "kind", path, where);
        auto priceText = Text(entry, "priceText", path, where);
        auto currency = Text(entry, "currency", path, where);
        for (const auto* field : {&id, &kind, &priceText, &currency}) {
            if (!*field) {
                return field->error();
            }
        }
        product.productName = std::move(id).value();
        if (!seen.insert(product.productName).second) {
            return Error{where, path + ".id: \"" + product.productName + "\" is listed twice"};
        }
        if (*kind == "consumable") {
            product.kind = ProductKind::Consumable;
        } else if (*kind == "non-consumable") {
            product.kind = ProductKind::NonConsumable;
        } else if (*kind == "subscription") {
            product.kind = ProductKind::Subscription;
        } else {
            return Error{where, path + ".kind: \"" + *kind +
                                    "\" is not consumable, non-consumable or subscription"};
        }
        const auto price = entry.find("price");
        if (price == entry.end() || !price->is_number() || !std::isfinite(price->get<double>()) ||
            price->get<double>() < 0 || price->get<double>() > 1e6) {
            return Error{where, path + ".price: missing or not a number from 0 to 1000000"};
        }
        product.price = price->get<double>();
        product.localizedPriceString = std::move(priceText).value();
        product.isoCurrencyCode = std::move(currency).value();
        if (product.isoCurrencyCode.size() != 3) {
            return Error{where, path + ".currency: \"" + product.isoCurrencyCode +
                                    "\" is not a three-letter currency code"};
        }
        if (entry.contains("title")) {
            auto title = Text(entry, "title", path, where);
            if (!title) {
                return title.error();
            }
            product.title = std::move(title).value();
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "id" && key != "kind" && key != "price" && key != "priceText" &&
                key != "currency" && key != "title") {
                return Error{where, path + "." + key + ": not a key of a product"};
            }
        }
        catalog.products.push_back(std::move(product));
    }
    return catalog;
}

Result<SandboxCatalog> LoadSandboxCatalog(const std::filesystem::path& file) {
    const auto text = Storage::ReadAllText(file);
    if (!text) {
        return Error{file.string(), "the product list cannot be read"};
    }
    return ParseSandboxCatalog(*text, file.string());
}

}  // namespace Platform
