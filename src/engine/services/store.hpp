#pragma once

#include "engine/ports.hpp"

namespace glyph {

enum class StoreKind { apple, google };

struct StoreProduct {
    std::string productIdentifier;
    std::string title;
    std::string description;
    std::optional<std::string> price; // "0.99"
    std::string localizedPrice;       // "$0.99"
};

struct StoreTransaction {
    enum class State { purchased, restored, cancelled, failed, unknown };
    State state = State::unknown;
    std::string productIdentifier;
    std::string identifier;
    std::optional<std::string> receipt;
    std::string date;
    // Of a restored purchase.
    std::string originalReceipt;
    std::string originalIdentifier;
    std::string originalDate;
    // Of a failed one.
    std::string errorType;
    std::string errorString;
};

struct StoreTransactionEvent {
    StoreTransaction transaction;
};

using StoreListener = std::function<void(const StoreTransactionEvent&)>;
using ProductsListener = std::function<void(const std::vector<StoreProduct>& products)>;

/// In-app purchases. A listener always runs in a later frame.
class Store : public Port {
public:
    virtual bool offers(StoreKind kind) const = 0;
    /// Sets the one transaction listener, which then also hears each purchase that was never finished.
    virtual void init(StoreKind kind, StoreListener listener) = 0;
    virtual bool canLoadProducts() const = 0;
    /// An id that the store does not know is left out of the answer.
    virtual void loadProducts(const std::vector<std::string>& ids, ProductsListener listener) = 0;
    /// Each id ends in one transaction.
    virtual void purchase(const std::vector<std::string>& ids) = 0;
    /// Until this is called, a purchased transaction is delivered again at every start.
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;
};

} // namespace glyph
