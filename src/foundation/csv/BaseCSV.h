// A balance table: the typed rows of one CSV text, filled once at start-up and only read afterwards.
#pragma once

#include "engine/core/Log.h"
#include "foundation/csv/CsvParser.h"
#include "foundation/csv/TextAsset.h"

#include <vector>

namespace ostrabay {

// The base of every row class; it adds nothing.
struct BaseRowCSV {};

namespace CsvParser {

// The rows of a table's text, with a header, the delimiter guessed from it, read strictly.
template <class T, class Each>
void NVParseClassFromCsv(const TextAsset& asset, Each&& each) {
    Log::Info("CsvParser | ParseClassFromCsv, file name: " + asset.name() + ".csv");
    ParseRows<T>(asset.text(), true, Delimiter::Auto, asset.path(), std::forward<Each>(each), CsvCheck::Strict);
}

} // namespace CsvParser

template <class TRowCSV>
class BaseCSV {
public:
    virtual ~BaseCSV() = default;

    // Replaces the rows by those of `asset` and then builds the indexes. A cell that is not of its column's type, or a
    // row of another length than the header, throws ContentError; the rows read before it stay, and the indexes are
    // not rebuilt.
    void ApplyCSV(const TextAsset& asset) {
        _rows.clear();
        CsvParser::NVParseClassFromCsv<TRowCSV>(asset, [this](TRowCSV&& row) { _rows.push_back(std::move(row)); });
        _nRow = static_cast<int>(_rows.size());
        OnAppliedCSV();
    }

    const std::vector<TRowCSV>& rows() const { return _rows; }
    int rowCount() const { return _nRow; }

protected:
    virtual void OnAppliedCSV() {}

    std::vector<TRowCSV> _rows;
    int _nRow = 0;
};

} // namespace ostrabay
