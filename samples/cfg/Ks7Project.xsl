<?xml version="1.0" encoding="utf-8"?>
<!-- Shows an exported project as a page: the chip, the cores and the peripherals of its CPU section.
     Headings in Japanese; Ks7Project.1033.xsl is the English one. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="utf-8" indent="yes"/>
  <xsl:template match="/Ks7Project">
    <html>
      <head><title>Ks7 プロジェクト</title></head>
      <body>
        <xsl:apply-templates select="CPU"/>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="CPU">
    <h1>CPU: <xsl:value-of select="chip/@name"/> (<xsl:value-of select="chip/@vendor"/>)</h1>
    <p>ターゲットボード: <xsl:value-of select="chip/@target"/></p>
    <h2>コア</h2>
    <ul>
      <xsl:for-each select="MPCore/Core">
        <li><xsl:value-of select="@id"/>: 例外ハンドラ <xsl:value-of select="count(Exception)"/></li>
      </xsl:for-each>
    </ul>
    <h2>割込みコントローラ</h2>
    <p>優先度ビット: <xsl:value-of select="INTC/CFG_INTC_PRI_BITS"/></p>
    <h2>周期タイマ</h2>
    <p>割込みレベル: <xsl:value-of select="Timer/CFG_TIM_IPL"/></p>
    <h2>UART</h2>
    <ul>
      <xsl:for-each select="UART">
        <li><xsl:value-of select="@name"/>: <xsl:value-of select="CFG_UARTID"/> (<xsl:value-of select="@enable"/>)</li>
      </xsl:for-each>
    </ul>
    <h2>Ethernet</h2>
    <ul>
      <xsl:for-each select="Ethernet">
        <li><xsl:value-of select="@name"/> (<xsl:value-of select="@enable"/>)</li>
      </xsl:for-each>
    </ul>
  </xsl:template>
</xsl:stylesheet>
