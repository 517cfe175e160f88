#include "board/PixelStore.h"

#include <cstring>

TPixelStore::Block::Block(size_t size) : Bytes(new uchar[size]), Size(size) {}

namespace {

void Release(void* info) {
    auto* holder = static_cast<std::shared_ptr<TPixelStore::Block>*>(info);
    --(*holder)->Pictures;
    delete holder;
}

} // namespace

namespace {

// An eighth more than asked: a window growing a few pixels at a time keeps its block.
size_t BlockFor(size_t need) {
    return need + need / 8;
}

} // namespace

QImage TPixelStore::Make(int w, int h) {
    if (w <= 0 || h <= 0) return QImage();
    const size_t need = size_t(w) * size_t(h) * 4;
    if (!m_block || m_block->Pictures.load() != 0 || m_block->Size < need) {
        m_block.reset();
        m_block = std::make_shared<Block>(BlockFor(need));
    }
    ++m_block->Pictures;
    return QImage(m_block->Bytes.get(), w, h, qsizetype(w) * 4, QImage::Format_RGB32, &Release,
                  new std::shared_ptr<Block>(m_block));
}

QImage TPixelStore::Fit(const QImage& picture) {
    if (!m_block || picture.isNull() || picture.constBits() != m_block->Bytes.get()) return picture;
    const size_t need = size_t(picture.bytesPerLine()) * size_t(picture.height());
    // A window a few pixels smaller leaves its block be, as a larger one would find it.
    if (m_block->Size <= need + need / 4) return picture;
    m_block = std::make_shared<Block>(BlockFor(need));
    std::memcpy(m_block->Bytes.get(), picture.constBits(), need);
    ++m_block->Pictures;
    return QImage(m_block->Bytes.get(), picture.width(), picture.height(), picture.bytesPerLine(),
                  QImage::Format_RGB32, &Release, new std::shared_ptr<Block>(m_block));
}
