/*
 * Wraps a tree view window handle and sends the control's messages for each operation. The wrapper
 * holds no state besides m_hWnd, so every call goes to the control as it is at that moment, and
 * items are referred to only by their HTREEITEM handles.
 */
#include "platform/win32/tree_ctrl.h"

#include <vector>

HWND CTreeCtrl::Detach()
{
    // Hands back the window and forgets it, so the wrapper no longer sends messages to that
    // window.
    HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    return hWnd;
}

bool CTreeCtrl::DeleteAllItems()
{
    // TVI_ROOT as the item removes every item of the tree in one message.
    return SendMessageA(m_hWnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)) != 0;
}

bool CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    return SendMessageA(m_hWnd, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(hItem)) != 0;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& strText, int nImage, int nSelectedImage,
                                HTREEITEM hParent)
{
    TVINSERTSTRUCTA tvis = {};
    // A null parent inserts a top-level item, and each new item is added after its existing
    // siblings.
    tvis.hParent = hParent ? hParent : TVI_ROOT;
    tvis.hInsertAfter = TVI_LAST;
    tvis.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // The structure's text field is not const, hence the cast; the text is only read by the insert
    // message.
    tvis.item.pszText = const_cast<char*>(strText.c_str());
    tvis.item.iImage = nImage;
    tvis.item.iSelectedImage = nSelectedImage;
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(m_hWnd, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&tvis)));
}

// Same as the other overload, but without image indices, so the control's defaults apply.
HTREEITEM CTreeCtrl::InsertItem(const std::string& strText, HTREEITEM hParent)
{
    TVINSERTSTRUCTA tvis = {};
    tvis.hParent = hParent ? hParent : TVI_ROOT;
    tvis.hInsertAfter = TVI_LAST;
    tvis.item.mask = TVIF_TEXT;
    tvis.item.pszText = const_cast<char*>(strText.c_str());
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(m_hWnd, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&tvis)));
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    // A null parent or TVI_ROOT gives the first top-level item, since the root has no item of its
    // own to ask for children.
    if (!hItem || hItem == TVI_ROOT)
        return reinterpret_cast<HTREEITEM>(SendMessageA(m_hWnd, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(m_hWnd, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(hItem)));
}

// Null after the last sibling.
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(m_hWnd, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(hItem)));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(m_hWnd, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(hItem)));
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    // The caret item is the one the user has selected.
    return reinterpret_cast<HTREEITEM>(SendMessageA(m_hWnd, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

std::string CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    // Folder names are at most MAX_PATH long; grow once for anything longer.
    std::vector<char> aText(MAX_PATH + 1);
    // The first try uses MAX_PATH + 1 = 261 bytes; a text that fills it may be cut off, so the
    // buffer grows to 2088 bytes for one more try.
    for (int nTry = 0; nTry < 2; ++nTry)
    {
        TVITEMA tvi = {};
        tvi.mask = TVIF_TEXT;
        tvi.hItem = hItem;
        tvi.pszText = aText.data();
        tvi.cchTextMax = static_cast<int>(aText.size());
        // A control that writes nothing still leaves an empty text.
        aText[0] = '\0';
        if (!SendMessageA(m_hWnd, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi)))
            return std::string();
        // The control may hand back a pointer to its own copy.
        std::string strText(tvi.pszText ? tvi.pszText : "");
        // A text with room to spare in the buffer was not cut off.
        if (strText.size() + 1 < aText.size())
            return strText;
        aText.resize(aText.size() * 8);
    }
    // After the second try, whatever fits in the larger buffer is returned.
    return std::string(aText.data());
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    // Only the state bits in nStateMask are asked for.
    return static_cast<UINT>(
        SendMessageA(m_hWnd, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask));
}

bool CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    // nCode says whether to expand, collapse or toggle the item.
    return SendMessageA(m_hWnd, TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem)) != 0;
}

bool CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    // Making the item the caret selects it, which also sends the control's selection
    // notifications.
    return SendMessageA(m_hWnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hItem)) != 0;
}

void CTreeCtrl::SetRedraw(bool bRedraw)
{
    SendMessageA(m_hWnd, WM_SETREDRAW, bRedraw ? TRUE : FALSE, 0);
    // Repaints the whole control, so changes made while drawing was off show up.
    if (bRedraw)
        InvalidateRect(m_hWnd, nullptr, TRUE);
}

HIMAGELIST CTreeCtrl::SetImageList(HIMAGELIST hList, int nType)
{
    // Returns the list that was set before for that type, or null.
    return reinterpret_cast<HIMAGELIST>(
        SendMessageA(m_hWnd, TVM_SETIMAGELIST, nType, reinterpret_cast<LPARAM>(hList)));
}

void CTreeCtrl::ModifyStyle(DWORD nRemove, DWORD nAdd)
{
    LONG_PTR nStyle = GetWindowLongPtrA(m_hWnd, GWL_STYLE);
    // Bits are removed before bits are added, so a bit in both masks ends up set.
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, (nStyle & ~static_cast<LONG_PTR>(nRemove)) | nAdd);
}
