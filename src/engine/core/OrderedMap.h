// A small map that is walked in insertion order and whose values never move.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace ostrabay {

// Look-ups are linear: it suits the tens of entries of a config or a record, not thousands.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // Entries are stored as given, with no check for repeated keys; look-ups return the first
    // match.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const K& key) { return std::find_if(begin(), end(), HasKey{key}); }
    const_iterator find(const K& key) const { return std::find_if(begin(), end(), HasKey{key}); }
    bool contains(const K& key) const { return find(key) != end(); }

    // Null when the key is missing.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const K& key) const {
        if (const V* value = Find(key))
            return *value;
        throw std::out_of_range("the map has no such key");
    }

    // A key already present keeps its value and its place, and no V is built. A new one goes to
    // the end.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (const auto found = find(key); found != end())
            return {found, false};
        return {_entries.emplace(end(), key, V(std::forward<Args>(args)...)), true};
    }

    // A missing key is added with a value-initialised V, so a number starts at 0. Use `Find` or
    // `at` to look without adding.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Returns how many entries went, 0 when the key is missing.
    size_t erase(const K& key) { return _entries.remove_if(HasKey{key}); }
    iterator erase(const_iterator position) { return _entries.erase(position); }

    // Order counts: the same entries inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    // Refers to the caller's key without copying it, so it must not outlive the call that made it.
    struct HasKey {
        const K& key;
        bool operator()(const value_type& entry) const { return entry.first == key; }
    };

    // List nodes stay where they are, so a pointer from `Find` holds until its own entry is erased
    // or the map is cleared or assigned.
    std::list<value_type> _entries;
};

} // namespace ostrabay
