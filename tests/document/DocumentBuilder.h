// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../elements/RecordBuilder.h"

#include <QString>

// Builds document files byte by byte in the layout of a given version, as the program's
// earlier releases wrote them.
struct DocumentBuilder {
  explicit DocumentBuilder(int version, const char* magic = "VELTO") : Version(version) {
    Out.WriteU8(7);
    const QByteArray text = QByteArray(magic) + QByteArray::number(version).rightJustified(2, '0');
    Out.WriteChars(text.left(7).leftJustified(7, '\0'));
    Out.WriteChars(QByteArray::fromHex("A5A5A5")); // undefined bytes hold anything
  }

  DocumentBuilder& Variables(std::initializer_list<const char*> entries) {
    Out.WriteI32(static_cast<int32_t>(entries.size()));
    for (const char* e : entries) {
      const QByteArray bytes(e);
      Out.WriteI32(static_cast<int32_t>(bytes.size()));
      Out.WriteU8(static_cast<uint8_t>(bytes.size()));
      Out.WriteChars(bytes);
    }
    return *this;
  }
  DocumentBuilder& Switches(bool componentPageNumbers, bool pageTabNumbers) {
    Out.WriteU8(componentPageNumbers);
    Out.WriteU8(pageTabNumbers);
    return *this;
  }
  DocumentBuilder& I32(int32_t v) { return Out.WriteI32(v), *this; }
  DocumentBuilder& Raw(const QByteArray& b) { return Out.WriteChars(b), *this; }

  // A page record of this builder's version holding the given element bytes (kind bytes
  // included) as a list of `count` elements.
  DocumentBuilder& Page(const char* name, uint8_t formatIndex, int count = 0,
                        const QByteArray& elements = {}, const char* description = "") {
    Out.WriteU8(static_cast<uint8_t>(strlen(name)));
    Out.WriteChars(QByteArray(name).leftJustified(30, 'x')); // bytes after the name are junk
    Out.WriteI32(210);
    Out.WriteI32(297);
    Out.WriteU8(formatIndex);
    Out.WriteU8(0);
    Out.WriteI32(25);
    Out.WriteI32(11);
    Out.WriteI32(22);
    Out.WriteF32(0.5f);
    Out.WriteI32(count - 1);
    Out.WriteChars(elements);
    Out.WriteI32(0); // one horizontal magnetic line
    Out.WriteF32(100);
    Out.WriteI32(-1); // no vertical ones
    if (Version >= 60) {
      Out.WriteF32(12.5f);
      Out.WriteF32(-3);
    }
    if (Version >= 70) {
      Out.WriteF64(2.5);
      Out.WriteI32(10);
      Out.WriteI32(static_cast<int32_t>(strlen(description)));
      Out.WriteChars(description);
    }
    return *this;
  }

  const QByteArray& Bytes() const { return Out.Data(); }

  int Version;
  TStreamWriter Out;
};
