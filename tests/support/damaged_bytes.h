#pragma once
// The bytes the damaged-file tests take apart and put together again: a file's lines, the lines
// joined as the program writes them, and junk.
#include <QByteArray>
#include <QList>

namespace kvt::test {

// The lines of `bytes`, without their CR LF or LF ends; no empty last line for a final line end.
QList<QByteArray> Lines(const QByteArray& bytes);

// The lines joined, every one ending in CR LF.
QByteArray Join(const QList<QByteArray>& lines);

// 4,096 bytes that hold no line end, comma, quote or bracket, and are no UTF-8 text: one line of
// one field of no use.
QByteArray Junk();

}  // namespace kvt::test
