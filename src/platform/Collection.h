#pragma once
// A 1-based collection (VB Collection) of shared objects: Item(1) .. Item(Count); error 9 outside.
#include <memory>
#include <vector>

#include "platform/VbError.h"

namespace brv {

template <class T>
class Collection {
public:
    using Ptr = std::shared_ptr<T>;

    long Count() const { return static_cast<long>(items_.size()); }
    const Ptr& Item(long index) const {
        CheckIndex(index, 1, Count());
        return items_[static_cast<size_t>(index - 1)];
    }
    void Add(Ptr item) { items_.push_back(std::move(item)); }
    // Inserts before position `before` (1-based).
    void Insert(long before, Ptr item) {
        CheckIndex(before, 1, Count() + 1);
        items_.insert(items_.begin() + (before - 1), std::move(item));
    }
    void Remove(long index) {
        CheckIndex(index, 1, Count());
        items_.erase(items_.begin() + (index - 1));
    }
    // Position (1-based) of an item, 0 when it is not held.
    long IndexOf(const T* item) const {
        for (size_t k = 0; k < items_.size(); ++k)
            if (items_[k].get() == item) return static_cast<long>(k) + 1;
        return 0;
    }
    void Clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Ptr> items_;
};

}  // namespace brv
