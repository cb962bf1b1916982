#include "platform/RecordingSurface.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace brv {

namespace {

// Arial advance widths, thousandths of an em, for ASCII 32 to 126.
constexpr int kArialWidths[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0-9 :;<=>?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P-Z [\]^_
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `a-o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p-z {|}~
};
constexpr int kOtherWidth = 556;
constexpr float kLineSpacing = 1.15f;

}  // namespace

void SurfaceOpList::FreeBlock::operator()(SurfaceOp* block) const {
    std::allocator<SurfaceOp>().deallocate(block, kBlock);
}

SurfaceOpList::~SurfaceOpList() { clear(); }

SurfaceOpList::SurfaceOpList(const SurfaceOpList& other) {
    for (const SurfaceOp& op : other) emplace_back() = op;
}

SurfaceOpList& SurfaceOpList::operator=(const SurfaceOpList& other) {
    if (this != &other) {
        clear();
        for (const SurfaceOp& op : other) emplace_back() = op;
    }
    return *this;
}

SurfaceOpList::SurfaceOpList(SurfaceOpList&& other) noexcept
    : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {
    other.blocks_.clear();
}

SurfaceOpList& SurfaceOpList::operator=(SurfaceOpList&& other) noexcept {
    if (this != &other) {
        clear();
        blocks_ = std::move(other.blocks_);
        size_ = std::exchange(other.size_, 0);
        other.blocks_.clear();
    }
    return *this;
}

SurfaceOp& SurfaceOpList::emplace_back() {
    // Blocks are dropped only by clear.
    if (size_ == blocks_.size() * kBlock) blocks_.emplace_back(std::allocator<SurfaceOp>().allocate(kBlock));
    SurfaceOp* op = std::construct_at(&blocks_[size_ / kBlock][size_ % kBlock]);
    ++size_;
    return *op;
}

void SurfaceOpList::clear() {
    for (size_t i = 0; i < size_; ++i) std::destroy_at(&(*this)[i]);
    blocks_.clear();
    size_ = 0;
}

RecordingSurface::RecordingSurface(const SurfaceState& initial, float scaleWidth, float scaleHeight)
    : PageSurface(initial), scaleWidth_(scaleWidth), scaleHeight_(scaleHeight) {}

float RecordingSurface::TextWidth(const std::string& text) const {
    long units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c <= 126) {
            units += kArialWidths[c - 32];
        } else if ((c & 0xC0) != 0x80) {  // one width per UTF-8 character, not per byte
            units += kOtherWidth;
        }
    }
    return static_cast<float>(units) / 1000.0f * FontSize() * 20.0f;
}

float RecordingSurface::TextHeight(const std::string&) const { return FontSize() * 20.0f * kLineSpacing; }

SurfaceOp& RecordingSurface::Add(SurfaceOpKind kind, int page) {
    if (runs_.empty() || runs_.back().Page != page) runs_.push_back({page, ops_.size()});
    const bool drawing = kind != SurfaceOpKind::NewPage && kind != SurfaceOpKind::EndDoc &&
                         kind != SurfaceOpKind::Cls && kind != SurfaceOpKind::Abort;
    if (drawing) lastDrawnPage_ = std::max(lastDrawnPage_, page);
    SurfaceOp& op = ops_.emplace_back();
    op.Kind = kind;
    op.Page = page;
    op.State = State();
    op.Color = State().ForeColor;
    op.Style = EffectiveDrawStyle();
    return op;
}

void RecordingSurface::ClearOps() {
    ops_.clear();
    runs_.clear();
    lastDrawnPage_ = 0;
}

void RecordingSurface::NewPage() {
    Add(SurfaceOpKind::NewPage, Page());
    PageSurface::NewPage();
}

void RecordingSurface::DoEndDoc() { Add(SurfaceOpKind::EndDoc, Page()); }

void RecordingSurface::DoAbort() { Add(SurfaceOpKind::Abort, Page()); }

void RecordingSurface::DrawLine(float x1, float y1, float x2, float y2, VbColor color) {
    SurfaceOp& op = Add(SurfaceOpKind::Line);
    op.X1 = x1, op.Y1 = y1, op.X2 = x2, op.Y2 = y2;
    op.Color = color;
}

void RecordingSurface::DrawBox(float x1, float y1, float x2, float y2, VbColor color) {
    SurfaceOp& op = Add(SurfaceOpKind::Box);
    op.X1 = x1, op.Y1 = y1, op.X2 = x2, op.Y2 = y2;
    op.Color = color;
}

void RecordingSurface::DrawArc(float x, float y, float radius, float start, float end) {
    SurfaceOp& op = Add(SurfaceOpKind::Arc);
    op.X1 = x, op.Y1 = y, op.R = radius, op.Start = start, op.End = end;
}

void RecordingSurface::DrawText(float x, float y, const std::string& text, bool newLine) {
    SurfaceOp& op = Add(SurfaceOpKind::Text);
    op.X1 = x, op.Y1 = y;
    op.Text = text;
    op.NewLine = newLine;
}

void RecordingSurface::Clear() { Add(SurfaceOpKind::Cls); }

void RecordingSurface::DrawPicture(const Picture& picture, float x, float y, float width, float height, float srcX,
                                   float srcY, float srcWidth, float srcHeight) {
    SurfaceOp& op = Add(SurfaceOpKind::Picture);
    op.X1 = x, op.Y1 = y, op.W = width, op.H = height;
    op.SrcX = srcX, op.SrcY = srcY, op.SrcW = srcWidth, op.SrcH = srcHeight;
    op.Text = picture.Name;
    op.Pic = std::make_shared<const Picture>(picture);
}

template <class F>
void RecordingSurface::ForEachOn(int page, F&& f) const {
    if (page == 0) {
        for (const SurfaceOp& op : ops_)
            if (f(op)) return;
        return;
    }
    for (size_t r = 0; r < runs_.size(); ++r) {
        if (runs_[r].Page != page) continue;
        const size_t end = r + 1 < runs_.size() ? runs_[r + 1].First : ops_.size();
        for (size_t i = runs_[r].First; i < end; ++i)
            if (f(ops_[i])) return;
    }
}

std::vector<const SurfaceOp*> RecordingSurface::Find(SurfaceOpKind kind, int page) const {
    std::vector<const SurfaceOp*> found;
    ForEachOn(page, [&](const SurfaceOp& op) {
        if (op.Kind == kind) found.push_back(&op);
        return false;
    });
    return found;
}

const SurfaceOp* RecordingSurface::FindText(const std::string& text, int page) const {
    const SurfaceOp* found = nullptr;
    ForEachOn(page, [&](const SurfaceOp& op) {
        if (op.Kind == SurfaceOpKind::Text && op.Text == text) found = &op;
        return found != nullptr;
    });
    return found;
}

int RecordingSurface::CountLines(int page) const { return static_cast<int>(Find(SurfaceOpKind::Line, page).size()); }

int RecordingSurface::PageCount() const { return lastDrawnPage_; }

int RecordingSurface::EndDocCount() const { return static_cast<int>(Find(SurfaceOpKind::EndDoc).size()); }

int RecordingSurface::AbortCount() const { return static_cast<int>(Find(SurfaceOpKind::Abort).size()); }

void RecordingSurface::Replay(Surface& target) const {
    auto* pages = dynamic_cast<PageSurface*>(&target);
    for (const SurfaceOp& op : ops_) {
        if (op.Kind == SurfaceOpKind::NewPage) {
            if (pages) pages->NewPage();
            continue;
        }
        if (op.Kind == SurfaceOpKind::EndDoc) {
            if (pages) pages->EndDoc();
            continue;
        }
        if (op.Kind == SurfaceOpKind::Abort) {
            if (pages) pages->Abort();
            continue;
        }
        target.SetState(op.State);
        switch (op.Kind) {
            case SurfaceOpKind::Line: target.Line(op.X1, op.Y1, op.X2, op.Y2, op.Color); break;
            case SurfaceOpKind::Box: target.Box(op.X1, op.Y1, op.X2, op.Y2, op.Color); break;
            case SurfaceOpKind::Arc: target.Circle(op.X1, op.Y1, op.R, op.Start, op.End); break;
            case SurfaceOpKind::Text: target.Print(op.Text, op.NewLine); break;
            case SurfaceOpKind::Cls: target.Cls(); break;
            case SurfaceOpKind::Picture:
                target.PaintPicture(*op.Pic, op.X1, op.Y1, op.W, op.H, op.SrcX, op.SrcY, op.SrcW, op.SrcH);
                break;
            default: break;
        }
    }
}

}  // namespace brv
